#pragma once
// NF-e cancellation as both managers share it, over the window's context: the note a cancellation acts on,
// the selection's checks, the cancel button's NF-e branch, the dialog and the loop over the selected notes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "edoc/ContextoAbaEdoc.h"
#include "platform/rtl/Variant.h"

class CancelamentoNFe : private AbaEdocBase {
public:
    explicit CancelamentoNFe(IContextoCancelamentoEdoc& contexto);

    using CancelamentoDaNota = std::function<void(db::TDataSet& nota)>;
    // The note a cancellation acts on (Q_cancelamento) when it is authorised and no active manifest holds
    // it; null after the warning otherwise.
    std::unique_ptr<db::TQuery> notaCancelavel(double id_nota_fiscal, bool nativo);
    // The order of the note's outgoing note has a return occurrence.
    static bool VerificaBO(double id_nota_fiscal);
    // The cattle purchase order's flags a cancellation checks, read when the window opens its notes: the
    // order whose settlement holds an entry note (0 without one), its ICMS collection slips when the
    // company asks for them, and its slaughter settled on a closed date.
    static double ordemCompraDaNota(const rtl::Variant& sequencialNota);
    static bool possuiGuiaRecolhimentoICMS(double ordemCompra, double empresa);
    static bool possuiAbateApuradoOrdemCompra(int32_t ordemCompra);
    void verificaSelecaoCancelamento(db::TDataSet& query);
    // The dialog and the notes one by one, each through `cancelarNota` (the query on its row).
    void gerenciaCancelamento(db::TDataSet& query, const CancelamentoDaNota& cancelarNota);
    // The NF-e branch of the cancel button; `imprime` 1: the "Formulário" cancel of the pre-printed panel,
    // which asks its own question (`pergunta`; the cancel button's when null).
    void cancelarNFeSelecionadas(int32_t imprime = 0, const char* pergunta = nullptr);
    // The cancel button's road over the notes `selecionar` gives: the checks, the question, the dialog, each
    // note through `cancelarNota`, then `depois`; an error restores the ticks and goes to the log in red.
    void cancelarNotasSelecionadas(const std::function<db::TDataSet*()>& selecionar,
                                   const CancelamentoDaNota& cancelarNota, int32_t imprime,
                                   const char* pergunta, const std::function<void()>& depois);

private:
    void cancelarNFe(double id, const std::string& chave) { contexto_.cancelarNFe(id, chave); }
    void cancelarNotaImpressa(double id) { contexto_.cancelarNotaImpressa(id); }
    void cancelarIntegracaoViagemMonitoramento() { contexto_.cancelarIntegracaoViagemMonitoramento(); }

    IContextoCancelamentoEdoc& contexto_;
    const bool& vPossuiAbateApurado;
    const bool& vPossuiGuiaRecolhimentoICMS;
};
