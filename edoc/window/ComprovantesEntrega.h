#pragma once
// The "Comprovantes" button of both managers, over the window's context: delivery receipts of the selected
// notes, with the payment receipt and their titles, and the list of their stubs.
#include <optional>
#include <string>
#include <vector>

#include "edoc/ContextoAbaEdoc.h"
#include "platform/rtl/Variant.h"

class ComprovantesEntrega : private AbaEdoc {
public:
    explicit ComprovantesEntrega(IContextoAbaEdoc& contexto) : AbaEdoc(contexto) {}

    // Delivery receipts (`linhas` item lines a page) and the stub list of the selected notes that are
    // authorised, cancelled or issued without fiscal validity.
    void btnComprovanteClick(rtl::TObject* Sender);
    static int geraDocSemValidadeFiscal(double id_nota_fiscal);
    void imprimeComprovante(int linhas, bool Visualiza);
    void imprimirCanhotos(bool Visualiza);
    // The company logo of the receipts, letters and fuelling orders, read on their first print of the window.
    const std::string& logoImpressosCTe();

private:
    std::vector<rtl::Variant> notasComprovante_; // the notes the receipts print
    std::optional<std::string> logoImpressosCTe_;
    int comprovantesImpressos_ = 0;
};
