#include "jobdriver.h"

void JobDrivers::install(DriverName name, std::unique_ptr<JobDriver> driver)
{
    drivers[name] = std::move(driver);
}

JobDriver* JobDrivers::find(DriverName name) const
{
    const auto found = drivers.find(name);
    return found == drivers.end() ? nullptr : found->second.get();
}

std::optional<JobRoute> routeOf(int createChoice)
{
    switch (createChoice) {
    case 0: return JobRoute{DriverName::makeBank, 5};
    case 6: return JobRoute{DriverName::makeBank, 6};
    case 1:
    case 2: return JobRoute{DriverName::makeWebTest, 1};
    case 3: return JobRoute{DriverName::makeWebTest, 2};
    case 4: return JobRoute{DriverName::makeWebTest, 3};
    case 5: return JobRoute{DriverName::makeWebTest, 4};
    case 7: return JobRoute{DriverName::makeZipPackage};
    case 8: return JobRoute{DriverName::makeVersion4Export};
    case 101:
    case 102:
    case 103:
    case 104: return JobRoute{DriverName::makeContentsCD, createChoice, true};
    case 500: return JobRoute{DriverName::previewQuestion, 0, true};
    case 600: return JobRoute{DriverName::previewPage, 0, true};
    default: return std::nullopt;
    }
}
