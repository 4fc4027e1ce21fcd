#include "startup/StartUp.h"

#include <ranges>

#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Forms.h"

namespace startup {

namespace {

bool started = false;

void platformStartUp() {
    db::sqlite::InstallDriver();
    db::StartUp();
    vcl::StartUp();
    // Class and form-resource registration of platform/vcl goes here.
}

void platformShutDown() {
    vcl::ShutDown();
}

} // namespace

const std::vector<TSubsystem>& Subsystems() {
    // One line per layer or subsystem. Frame and the subsystems have nothing
    // to start yet; their class and form-resource registration goes here.
    static const std::vector<TSubsystem> list = {
        {"platform", platformStartUp, platformShutDown},
        {"frame", nullptr, nullptr},
        {"notes", nullptr, nullptr},
        {"edoc", nullptr, nullptr},
    };
    return list;
}

void StartUp() {
    if (started)
        return;
    const auto& list = Subsystems();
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
    started = true;
}

void ShutDown() {
    if (!started)
        return;
    started = false;
    for (const auto& s : std::views::reverse(Subsystems()))
        if (s.ShutDown)
            s.ShutDown();
}

bool Started() {
    return started;
}

} // namespace startup
