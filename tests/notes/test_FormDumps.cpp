// Every form of the incoming-notes window, as it opens, against its expected dump (scripts/rebaseline
// rewrites them).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "notes/NotesClasses.h"
#include "notes/U_Consulta_Divergencia_Baixar.h"
#include "notes/U_Consulta_Divergencia_Detalhe.h"
#include "notes/U_Consultar_Eventos_NFe.h"
#include "notes/U_ExportarDocumentos.h"
#include "notes/U_HistoricoAlteracaoNFEntrada.h"
#include "notes/U_NotasEntrada.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "notes/U_NotasEntradaDetalheCusto.h"
#include "notes/U_NotasEntradaDetalheOutraTributacao.h"
#include "notes/U_NotasEntradaDetalheTributacao.h"
#include "notes/U_NotasEntradaFrete.h"
#include "notes/items/U_NotasEntradaDetalheItem.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormDump.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/LayoutCheck.h"

namespace {

struct FormCase {
    const char* name;
    std::function<vcl::TCustomForm*()> open;
};

template <class F> FormCase Case(const char* name) {
    return {name, [] { return vcl::NewForm<F>(vcl::Application); }};
}

class NotesFormDumps : public NotasFixture {
protected:
    void SetUp() override {
        NotasFixture::SetUp();
        RegisterNotesClasses();
        RegisterItemsClasses();
        // The search period opens on today: the expected dumps hold a fixed day.
        rtl::SetClock([] { return rtl::EncodeDate(2026, 12, 15) + 0.5; });
    }
    void TearDown() override {
        rtl::SetClock({});
        NotasFixture::TearDown();
    }
};

} // namespace

TEST_F(NotesFormDumps, EveryFormOpensAsItsExpectedDump) {
    const FormCase cases[] = {
        Case<TF_NotasEntrada>("F_NotasEntrada"),
        Case<TF_ExportarDocumentos>("F_ExportarDocumentos"),
        Case<TF_HistoricoAlteracaoNFEntrada>("F_HistoricoAlteracaoNFEntrada"),
        Case<TF_Consultar_Eventos_NFe>("F_Consultar_Eventos_NFe"),
        Case<TF_Consulta_Divergencia_Baixar>("F_Consulta_Divergencia_Baixar"),
        Case<TF_Consulta_Divergencia_Detalhe>("F_Consulta_Divergencia_Detalhe"),
        Case<TF_NotasEntradaDetalhe>("F_NotasEntradaDetalhe"),
        {"F_NotasEntradaDetalheItem",
         [] {
             // The item form belongs to its note form, which it edits the items of.
             auto* nota = vcl::NewForm<TF_NotasEntradaDetalhe>(vcl::Application);
             return static_cast<vcl::TCustomForm*>(rtl::NewOwned<TF_NotasEntradaDetalheItem>(nota, *nota));
         }},
        Case<TF_NotasEntradaDetalheTributacao>("F_NotasEntradaDetalheTributacao"),
        Case<TF_NotasEntradaDetalheOutraTributacao>("F_NotasEntradaDetalheOutraTributacao"),
        Case<TF_NotasEntradaDetalheCusto>("F_NotasEntradaDetalheCusto"),
        Case<TF_NotasEntradaFrete>("F_NotasEntradaFrete"),
    };
    for (const FormCase& c : cases) {
        vcl::TCustomForm* form = c.open();
        const vcl::TDumpMatch m = vcl::MatchDump(
            vcl::DumpForm(*form), std::string(NOTAS_SOURCE_DIR) + "/tests/notes/expected/" + c.name + ".txt");
        EXPECT_TRUE(m.Ok) << c.name << ": " << m.Message;
        EXPECT_TRUE(layout::LaidOut(*form));
        form->Free();
    }
}
