// Every form of the frame, as it opens, against its expected dump (scripts/rebaseline rewrites them).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frame/C_Consult_Form5.h"
#include "frame/C_DetailGrid2.h"
#include "frame/C_DetailGrid5.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_EntryGrid5.h"
#include "frame/C_Filter.h"
#include "frame/C_Filter5.h"
#include "frame/C_FiltroGlobal.h"
#include "frame/C_FiltroGlobal2.h"
#include "frame/C_Form.h"
#include "frame/C_Form5.h"
#include "frame/C_Global_Form.h"
#include "frame/C_Global_Form5.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/C_PesquisaGlobal5Report.h"
#include "frame/C_Print_Form.h"
#include "frame/C_Print_Form5.h"
#include "frame/U_Erro.h"
#include "frame/U_Listagem.h"
#include "frame/U_Notify.h"
#include "frame/U_Preview.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "frame/U_RelatorioExportar.h"
#include "platform/vcl/FormDump.h"
#include "tests/frame/FrameDbFixture.h"
#include "tests/support/LayoutCheck.h"

namespace {

// One row of the table: the name is also the base name of the expected dump, and open creates the
// form when called. The function returns the common base class, so forms of different classes fit
// in one array.
struct FormCase {
    const char* name;
    std::function<vcl::TCustomForm*()> open;
};

// Nothing is created while the table is being filled; the form is built when the loop calls open.
template <class F> FormCase Case(const char* name) {
    return {name, [] { return vcl::NewForm<F>(vcl::Application); }};
}

// Adds nothing to the database fixture but a suite name of its own.
class FormDumps : public FrameDbFixture {};

} // namespace

TEST_F(FormDumps, EveryFormOpensAsItsExpectedDump) {
    const FormCase cases[] = {
        Case<TF_Global_Form>("F_Global_Form"),
        Case<TF_Global_Form5>("F_Global_Form5"),
        Case<TF_Single_Form>("F_Single_Form"),
        Case<TF_Single_Form5>("F_Single_Form5"),
        Case<TF_Consult_Form5>("F_Consult_Form5"),
        Case<TFilter>("Filter"),
        Case<TFilter5>("Filter5"),
        Case<TF_DetailGrid2>("F_DetailGrid2"),
        Case<TF_DetailGrid5>("F_DetailGrid5"),
        Case<TF_EntryGrid2>("F_EntryGrid2"),
        Case<TF_EntryGrid5>("F_EntryGrid5"),
        Case<TF_FiltroGlobal>("F_FiltroGlobal"),
        Case<TF_FiltroGlobal2>("F_FiltroGlobal2"),
        Case<TF_PesquisaGlobal>("F_PesquisaGlobal"),
        Case<TF_PesquisaGlobal2>("F_PesquisaGlobal2"),
        Case<TF_PesquisaGlobal5>("F_PesquisaGlobal5"),
        Case<TF_PesquisaGlobal5Report>("F_PesquisaGlobal5Report"),
        Case<TF_Erro>("F_Erro"),
        Case<TF_ProcessarContabilizacaoInconsistencia>("F_ProcessarContabilizacaoInconsistencia"),
        Case<TF_Preview>("F_Preview"),
        Case<TF_Notify>("F_Notify"),
        Case<TF_Print_Form>("F_Print_Form"),
        Case<TF_Print_Form5>("F_Print_Form5"),
        Case<TF_RelatorioExportar>("F_RelatorioExportar"),
    };
    // Forms are opened, compared and freed one by one, so two of them are not open together
    // through this loop.
    for (const FormCase& c : cases) {
        vcl::TCustomForm* form = c.open();
        // For F_Erro, the expected text is read from tests/frame/expected/F_Erro.txt under the
        // source directory.
        const vcl::TDumpMatch m = vcl::MatchDump(
            vcl::DumpForm(*form), std::string(NOTAS_SOURCE_DIR) + "/tests/frame/expected/" + c.name + ".txt");
        // A mismatch does not stop the loop, so one run reports the differing forms together and
        // each form still reaches its Free.
        EXPECT_TRUE(m.Ok) << c.name << ": " << m.Message;
        EXPECT_TRUE(layout::LaidOut(*form));
        // The application owns the form and would otherwise keep it alive while the next ones are
        // opened.
        form->Free();
    }
}

TEST_F(FormDumps, EveryReportLayoutIsItsExpectedDump) {
    struct ReportCase {
        const char* name;
        // The caller passes the owner in, because the function returns a bare pointer that it does
        // not free.
        std::function<const report::TQuickRep*(rtl::TComponent*)> open;
    };
    const ReportCase cases[] = {
        {"F_Relatorio_Default", [](rtl::TComponent* o) { return rtl::NewOwned<TF_Relatorio_Default>(o); }},
        {"F_Relatorio_Default5", [](rtl::TComponent* o) { return rtl::NewOwned<TF_Relatorio_Default5>(o); }},
        {"F_Listagem", [](rtl::TComponent* o) { return rtl::NewOwned<TF_Listagem>(o); }},
        {"F_Listagem5", [](rtl::TComponent* o) { return rtl::NewOwned<TF_Listagem5>(o); }},
        {"F_ProcessarContabilizacaoInconsistencia.Relatorio",
         [](rtl::TComponent* o) {
             // This layout is a member of its form, so the whole form is created and must stay
             // alive while the layout is dumped.
             return vcl::NewForm<TF_ProcessarContabilizacaoInconsistencia>(o)->Relatorio;
         }},
    };
    for (const ReportCase& c : cases) {
        // A fresh owner for each case outlives the dump and takes the report down with it at the
        // end of the round.
        auto owner = std::make_unique<rtl::TComponent>(nullptr);
        const vcl::TDumpMatch m =
            vcl::MatchDump(report::DumpReport(*c.open(owner.get())),
                           std::string(NOTAS_SOURCE_DIR) + "/tests/frame/expected/" + c.name + ".txt");
        EXPECT_TRUE(m.Ok) << c.name << ": " << m.Message;
    }
}
