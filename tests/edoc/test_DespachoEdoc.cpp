// The action row's dispatch over a small stand-in for the window: the routine of the tab showing, "not
// available" where a kind has none, a received document's restricted operations in place of print, preview
// and export, and where a facade's error goes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/cte/AbaCTe.h"
#include "edoc/mdfe/AbaMDFe.h"
#include "edoc/nfe/AbaNFe.h"
#include "edoc/nfse/AbaNFSe.h"
#include "edoc/window/DespachoEdoc.h"
#include "platform/rtl/SysUtils.h"

namespace {

using O = OperacaoEdoc;
using T = TipoDocumentoEdoc;

// Checks which routine DespachoEdoc runs for an action and where its errors end up, with no real
// window. The tests register routines for an operation and a document kind, set the flags below
// and call a facade. The flags tell the dispatcher which tab is showing and whether the document
// is a received one; with none set it takes the NF-e. The log, the list and the counter record
// what it asks of the window in return.
struct JanelaDeTeste : IContextoDespachoEdoc {
    bool cte = false, mdfe = false, nfse = false, importada = false;
    std::vector<std::pair<std::string, vcl::TColor>> log;
    std::vector<std::string> restritas;
    int botoesHabilitados = 0;

    bool abaCTeAtiva() const override { return cte; }
    bool abaMDFeAtiva() const override { return mdfe; }
    bool abaNFSeAtiva() const override { return nfse; }
    void exibirLog(const std::string& texto, vcl::TColor cor) override { log.emplace_back(texto, cor); }
    // Adds one for a call that enables and nothing for one that disables, so the count tells how
    // often the buttons came back.
    void habilitaBotoes(bool habilitar, bool) override { botoesHabilitados += habilitar; }
    bool notaImportada() const override { return importada; }
    void operarDocumentoImportado(const char* tipo) override { restritas.emplace_back(tipo); }
};

class DespachoEdocTest : public ::testing::Test {
protected:
    // Declared before despacho, as are the four tab pointers, because its initializer takes them
    // and members are built in declaration order. The pointers stay empty: the tests run on
    // registered routines alone.
    JanelaDeTeste janela;
    std::unique_ptr<AbaNFe> abaNFe;
    std::unique_ptr<AbaCTe> abaCTe;
    std::unique_ptr<AbaMDFe> abaMDFe;
    std::unique_ptr<AbaNFSe> abaNFSe;
    DespachoEdoc despacho{janela, abaNFe, abaCTe, abaMDFe, abaNFSe};
};

TEST_F(DespachoEdocTest, AnActionRunsTheRoutineOfTheKindShowingAndAKindWithoutOneIsNotAvailable) {
    std::vector<T> chamadas;
    for (T t : {T::NFe, T::CTe, T::MDFe})
        despacho.registrarRotina(O::Envia, t, [&chamadas, t] { chamadas.push_back(t); });
    janela.mdfe = true;
    despacho.enviarFacade();
    janela.mdfe = false;
    despacho.enviarFacade();
    EXPECT_EQ(chamadas, (std::vector<T>{T::MDFe, T::NFe}));

    janela.nfse = true;
    try {
        despacho.enviarFacade();
        ADD_FAILURE() << "the NFS-e send has no routine here";
    } catch (const EFuncaoIndisponivel& e) {
        EXPECT_STREQ(e.what(), TextosEdocJanela::kIndisponivel);
    }
    // The NFS-e did not fall back on another kind's routine: only the MDF-e and NF-e calls are
    // there.
    EXPECT_EQ(chamadas.size(), 2u);
}

TEST_F(DespachoEdocTest, AReceivedDocumentPrintsPreviewsAndExportsByItsRestrictedOperations) {
    int rotinas = 0;
    for (O o : {O::Imprime, O::Preview, O::ExportaXml})
        despacho.registrarRotina(o, T::NFe, [&rotinas] { ++rotinas; });
    janela.importada = true;
    despacho.imprimeFacade();
    despacho.previewFacade();
    despacho.exportarXmlFacade();
    EXPECT_EQ(janela.restritas, (std::vector<std::string>{"Imprimir", "Visualizar", "Exportar"}));
    EXPECT_EQ(rotinas, 0);

    janela.importada = false;
    despacho.imprimeFacade();
    EXPECT_EQ(rotinas, 1);
    // Still the three from before: a document that was not received goes to the registered routine
    // instead.
    EXPECT_EQ(janela.restritas.size(), 3u);
}

TEST_F(DespachoEdocTest, AnErrorOfTheEmailRoutineGoesToTheLogInRedAfterAnEmptyLineAndTheButtonsComeBack) {
    despacho.registrarRotina(O::ReenviaEmail, T::NFe, [] { throw std::runtime_error("sem e-mail"); });
    EXPECT_NO_THROW(despacho.reenviarEmailFacade());
    const std::vector<std::pair<std::string, vcl::TColor>> esperado{{"", vcl::clRed},
                                                                    {"sem e-mail", vcl::clRed}};
    EXPECT_EQ(janela.log, esperado);
    EXPECT_EQ(janela.botoesHabilitados, 1);

    // A silent abort is no error to show: it reaches the caller, and the buttons still come back.
    despacho.registrarRotina(O::ReenviaEmail, T::NFe, [] { rtl::Abort(); });
    EXPECT_THROW(despacho.reenviarEmailFacade(), rtl::EAbort);
    // The second registration took the first one's place; had the old routine run, two more lines
    // would be here.
    EXPECT_EQ(janela.log.size(), 2u);
    EXPECT_EQ(janela.botoesHabilitados, 2);
}

TEST_F(DespachoEdocTest, APreviewErrorIsOneRedLineAndACancelErrorReachesTheCaller) {
    despacho.registrarRotina(O::Preview, T::NFe, [] { throw std::runtime_error("sem PDF"); });
    despacho.previewFacade();
    EXPECT_EQ(janela.log, (std::vector<std::pair<std::string, vcl::TColor>>{{"sem PDF", vcl::clRed}}));

    despacho.registrarRotina(O::Cancela, T::NFe, [] { throw std::runtime_error("recusado"); });
    EXPECT_THROW(despacho.cancelarFacade(), std::runtime_error);
    EXPECT_EQ(janela.log.size(), 1u);
    // Counted over the preview and the cancel together: one enabling call in all.
    EXPECT_EQ(janela.botoesHabilitados, 1);
}

} // namespace
