#pragma once
// What the payables list reaches of its payment-date dialog (TF_Titulo_Pagar_DataPagamento): creating it
// with the list and printing the receipts of the titles the list selected.
#include <string>

#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"

class IDialogoRecibo {
public:
    virtual ~IDialogoRecibo() = default;
    // The receipts of the titles under key 0 of the selection table, in the layout the setting names,
    // for the list's current title (its company, key and number); the layouts of one day's payments ask
    // for the day first. Messages go out under `legenda`; the preview is owned by `dono`.
    virtual void ImprimeRecibos(const rtl::Variant& empresa, const rtl::Variant& chave,
                                const std::string& numero, const std::string& legenda,
                                rtl::TComponent* dono) = 0;
};

// Creates the dialog owned by `dono` (kept in F_Titulo_Pagar_DataPagamento, freeing an earlier one).
void CriaDialogoRecibo(rtl::TComponent* dono);
// The dialog last created.
IDialogoRecibo& DialogoRecibo();
// Frees the dialog when `dono` owns it.
void LiberaDialogoRecibo(const rtl::TComponent* dono);

namespace TextosRecibo {
// The amounts as the receipts print them.
inline constexpr const char* kFormatoValor = "#,0.00;-#,0.00";
inline constexpr const char* kInformeData = "Informe uma data válida !";
inline constexpr const char* kSelecione = "ATENÇÃO: É necessário selecionar o(s) Título(s) !";
inline constexpr const char* kSemPagamentoData = "Não existe Pagamento nesta data!";
inline constexpr const char* kSemPagamentoTitulo = "Não existe pagamento para o título ";
inline constexpr const char* kParcial = "referente ao pagamento parcial do(s):";
inline constexpr const char* kFinal = "referente ao pagamento final do(s):";
inline constexpr const char* kTotal = "referente ao pagamento total do(s):";
inline constexpr const char* kReferente = "referente ao pagamento do(s):";
inline constexpr const char* kQuitacao =
    "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
    "quitação, nada mais tendo a receber. ";
inline constexpr const char* kVerdade = "Por ser verdade, firmo o presente recibo. ";
} // namespace TextosRecibo
