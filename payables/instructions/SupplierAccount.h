#pragma once
// The receiving account of a payment instruction: the paying bank and what leaving it fills in, the
// receiver's bank on the credit pages and the slip's bank on the bar-code pages (one member table each),
// the bank searches and F3, the favoured-name exits, the bank register buttons and the supplier update,
// which writes the instruction's account or PIX key into the supplier's register.
#include <string>

#include "platform/rtl/Classes.h"
#include "platform/vcl/Controls.h"

class IInstructionForm;

namespace supplier_account {
// The right the supplier update needs (DURNA.PKG_DURNA.TEM_PERMISSAO), on this form.
inline constexpr const char* kForm = "F_Titulo_Pagar_Detalhe_Modalidade";
inline constexpr const char* kAcao = "ATUALIZAR_FORNECEDOR";
} // namespace supplier_account

class SupplierAccount {
public:
    explicit SupplierAccount(IInstructionForm& form);

    void DBEdit2Exit(rtl::TObject* Sender);
    void DBEdit2KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void SpeedButton6Click(rtl::TObject* Sender);
    void DBEdit32Exit(rtl::TObject* Sender);
    void DBEdit4Exit(rtl::TObject* Sender);
    void EdtSicrediFavorecidoExit(rtl::TObject* Sender);
    void cadBancoClick(rtl::TObject* Sender);
    void B_AtualizaCadFornClick(rtl::TObject* Sender);
    void AtualizaContaFornecedor();

    struct Credito;
    struct CodigoBarras;
    // A member's exit, search and key handlers, by the member's code edit.
    void CreditoExit(const Credito& m);
    void CodigoBarrasExit(const CodigoBarras& m);

private:
    void PesquisaBanco(vcl::TWinControl& edit, const std::string& condicao, const std::string& coluna,
                       const std::function<void()>& saida);
    void FavorecidoExit();
    void TipoExit(const CodigoBarras& m);
    void AtualizaChavePix();
    std::string NomeBanco() const;
    rtl::Variant Campo(const std::string& nome) const;
    void Atribui(const std::string& nome, const rtl::Variant& valor);

    IInstructionForm& form_;
};
