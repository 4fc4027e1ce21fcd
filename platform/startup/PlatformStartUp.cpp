#include "platform/startup/PlatformStartUp.h"

#include <cstddef>
#include <ranges>

#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/report/Report.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

namespace startup {

namespace {

// The list that started, for ShutDown; nullptr when nothing runs.
const std::vector<TSubsystem>* running = nullptr;

void platformStartUp() {
    db::sqlite::InstallDriver();
    db::StartUp();
    vcl::StartUp();
    vcl::RegisterVclClasses();
    report::RegisterReportClasses();
    soap::StartUp();
}

void platformShutDown() {
    soap::ShutDown();
    vcl::ShutDown();
}

} // namespace

const TSubsystem& Platform() {
    static const TSubsystem platform = {"platform", platformStartUp, platformShutDown};
    return platform;
}

void Start(const std::vector<TSubsystem>& list) {
    if (running)
        return;
    size_t done = 0;
    // What started stops again, so a later attempt begins clean.
    rtl::ScopeFail undo([&] {
        while (done-- > 0)
            if (list[done].ShutDown)
                list[done].ShutDown();
    });
    for (; done < list.size(); ++done)
        if (list[done].StartUp)
            list[done].StartUp();
    running = &list;
}

void StartPlatform() {
    static const std::vector<TSubsystem> list = {Platform()};
    Start(list);
}

void ShutDown() {
    if (!running)
        return;
    const std::vector<TSubsystem>& list = *running;
    running = nullptr;
    for (const auto& s : std::views::reverse(list))
        if (s.ShutDown)
            s.ShutDown();
}

bool Started() {
    return running != nullptr;
}

} // namespace startup
