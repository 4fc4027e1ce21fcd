#include "startup/StartUp.h"

#include <ranges>

#include "edoc/window/EdocClasses.h"
#include "frame/FrameClasses.h"
#include "notes/NotesClasses.h"
#include "notes/items/U_NotasEntradaDetalheItem.h"
#include "payables/title/PayablesClasses.h"
#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/report/Report.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "slips/gbCobranca.h"

namespace startup {

namespace {

bool started = false;

void platformStartUp() {
    db::sqlite::InstallDriver();
    db::StartUp();
    vcl::StartUp();
    vcl::RegisterVclClasses();
    report::RegisterReportClasses();
}

void platformShutDown() {
    vcl::ShutDown();
}

} // namespace

const std::vector<TSubsystem>& Subsystems() {
    // One line per layer or subsystem, lowest first: what it registers (classes, form
    // resources) or creates, and what it releases.
    static const std::vector<TSubsystem> list = {
        {"platform", platformStartUp, platformShutDown},
        {"frame", RegisterFrameClasses, nullptr},
        {"payables", RegisterPayablesClasses, nullptr},
        {"notes", RegisterNotesClasses, nullptr},
        {"notes/items", RegisterItemsClasses, nullptr},
        {"edoc", RegisterEdocClasses, nullptr},
        {"slips", RegisterSlips, nullptr},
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
