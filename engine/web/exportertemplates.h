#pragma once
// The script templates as the question page writer reads them, from the exporter of the job.

#include "ovexport.h"
#include "webjob.h"

class ExporterTemplates final : public PageTemplates {
public:
    explicit ExporterTemplates(ovExport& exporter) : exporter(exporter) {}
    std::string scriptBlock(char kind, std::string_view name) override { return exporter.scriptBlock(kind, name); }
    std::string generatorTag() override { return exporter.genTag; }

private:
    ovExport& exporter;
};
