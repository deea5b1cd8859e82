#include "fakemediabackend.h"

class FakeMediaBackend::Device final : public media::Device {
public:
    explicit Device(FakeMediaBackend& backend) : backend(backend) {}

    ~Device() override
    {
        backend.commands.push_back("close");
        if (backend.current == this)
            backend.current = nullptr;
    }

    media::Mode mode() const override { return currentMode; }

    media::Status play() override
    {
        backend.commands.push_back("play");
        currentMode = media::Mode::Playing;
        return media::Status::Ok;
    }

    media::Status stop() override
    {
        backend.commands.push_back("stop");
        currentMode = media::Mode::Stopped;
        return media::Status::Ok;
    }

    media::Status seek(std::uint32_t position) override
    {
        backend.commands.push_back("seek " + std::to_string(position));
        return media::Status::Ok;
    }

    media::Mode currentMode = media::Mode::Stopped;

private:
    FakeMediaBackend& backend;
};

FakeMediaBackend::FakeMediaBackend()
{
    media::setBackend(this);
}

FakeMediaBackend::~FakeMediaBackend()
{
    media::setBackend(nullptr);
}

media::Opened FakeMediaBackend::open(std::string_view path)
{
    commands.push_back("open " + std::string(path));
    if (const auto found = refused.find(std::string(path)); found != refused.end())
        return {found->second, nullptr};
    auto device = std::make_unique<Device>(*this);
    current = device.get();
    return {media::Status::Ok, std::move(device)};
}

void FakeMediaBackend::refuse(const std::string& path, media::Status status)
{
    refused[path] = status;
}

void FakeMediaBackend::finishPlaying()
{
    if (current && current->currentMode == media::Mode::Playing)
        current->currentMode = media::Mode::Stopped;
}
