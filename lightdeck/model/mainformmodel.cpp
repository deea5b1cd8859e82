/*
 * Takes over the version texts and sizes every set slot's page lists, so indexes 0 to pageLimit -
 * 1 start out valid even in a free slot.
 */
#include "mainformmodel.h"

#include "lightdeckversion.h"

MainFormModel::MainFormModel()
    : fileDescription(lightdeckversion::fileDescription),
      productVersion(lightdeckversion::productVersion),
      fileVersion(lightdeckversion::fileVersion),
      legalCopyright(lightdeckversion::legalCopyright)
{
    for (int slot = 0; slot < setLimit; ++slot) {
        pageRefs[slot].resize(pageLimit);
        pageModified[slot].resize(pageLimit);
    }
}
