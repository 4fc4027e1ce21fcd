#pragma once
// Notes of companies without NF-e printed on the pre-printed form, over the window's context, and the texts
// of their printing and cancellation.
#include <string>

#include "edoc/ContextoAbaEdoc.h"

class CancelamentoNFe;
namespace report {
class TQuickRep;
}

// The pre-printed panel: the selected notes in typing printed through their category's template, each on a
// report of its own (owning the note's pipelines), then marked as printed; the panel's print controls; and
// the cancellation of a printed note, which only the database knows of.
class ImpressaoFormulario : private AbaEdoc {
public:
    // The cancellation is the window's, which runs the panel's cancel buttons.
    ImpressaoFormulario(IContextoAbaEdoc& contexto, CancelamentoNFe& cancelamento)
        : AbaEdoc(contexto), cancelamento_(cancelamento) {}

    void btnImprimeNotaClick(rtl::TObject* Sender);
    void imprimirNotaFormulario(db::TDataSet& query);
    bool verificaSelecaoImpressao(db::TDataSet& query);
    void AtribuiPropriedadesImpressora();
    void CriaNovoReport();
    void criarPipelinesNota(double id_nota_fiscal);
    void setarSituacaoNotaImpressa(double id_nota_fiscal);
    // A note of a company without NF-e, printed on its form: cancelled in the database only.
    void cancelarNotaImpressa(double id_nota_fiscal);
    // "Integral" (0) and "Formulário" (1) of the pre-printed panel.
    void cancelarImpressao(int32_t pImprime);
    void BtnCancelaIntegralClick(rtl::TObject* Sender);
    void BtnCancelaFormularioClick(rtl::TObject* Sender);
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    // The last note's report, owned by the window.
    report::TQuickRep* CurrentReport = nullptr;

private:
    CancelamentoNFe& cancelamento_;
};

namespace TextosFormulario {
inline constexpr const char* kFormulario = "Custom";
inline constexpr const char* kSelecione = "Atenção! Selecione uma nota para prosseguir! ";
inline constexpr const char* kMaximo = "Atenção! Envio não permitido, selecione no máximo 50 Notas";
inline constexpr const char* kSomenteDigitacao = "Atenção! Somente é permitido imprimir Notas em Digitação!";
inline constexpr const char* kConfirmaCancelamento = "Deseja realmente Cancelar esta(s) Nota(s)?";
inline constexpr const char* kProblemaSituacao = "Problemas ao setar a situação da Nota para Impressa! ";
inline constexpr const char* kSomenteImpressa = "Atenção! Somente é permitido cancelar uma nota fiscal "
                                                "eletrônica na situação \"Impressa\"!";
inline constexpr const char* kErroCancelamento =
    "Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em vermelho no campo "
    "\"\"Progresso\"\" !";
// "Layout não cadastrado na Categoria " + the category + "! Por favor, verifique!"
std::string layoutNaoCadastrado(const std::string& categoria);
} // namespace TextosFormulario
