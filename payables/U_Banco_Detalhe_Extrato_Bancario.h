/*
 * Declares the dialog as a detail-grid form that also answers to IRecordDialog. A caller holding
 * that interface adds, changes or deletes a row through Adiciona, Modifica and Exclui, which hand
 * the dataset to the form's own record routines. Credit and debit come as matching pairs of
 * handlers, and the private pesquisa and saida take a Lado, so one routine can serve both sides.
 */
#pragma once
// One reconciliation history of a bank: the text its statements print and the bank-movement histories used
// for credits and for debits. The bank's edit window owns the dialog and its query.
#include <string>

#include "forms/payables/U_Banco_Detalhe_Extrato_Bancario.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "payables/BankDialogs.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

namespace ExtratoBancarioTextos {
// Shown to the user as they stand; being inline constexpr, they can sit in a header that several
// units include.
inline constexpr const char* DescricaoObrigatoria = "Campo descrição precisa ser preenchido.";
inline constexpr const char* HistoricoInexistente = "Histórico Bancário Inexistente.";
inline constexpr const char* NaoCredito = "Histórico Bancário não é do tipo 'Crédito'.";
inline constexpr const char* NaoDebito = "Histórico Bancário não é do tipo 'Débito'.";
} // namespace ExtratoBancarioTextos

class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2,
                                          public TF_Banco_Detalhe_Extrato_Bancario_Components,
                                          public IRecordDialog {
public:
    explicit TF_Banco_Detalhe_Extrato_Bancario(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Banco_Detalhe_Extrato_Bancario"; }
    void Adiciona(db::TSQLDataSet* registros) override { NovoRegistro(registros); }
    void Modifica(db::TSQLDataSet* registros) override { AlteraRegistro(registros); }
    void Exclui(db::TSQLDataSet* registros) override { ExcluiRegistro(registros); }

    void FormShow(rtl::TObject* Sender);
    void b_bancoClick(rtl::TObject* Sender);
    void b_bancoDebClick(rtl::TObject* Sender);
    void DBEdit2KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEdit3KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DBEdit2Exit(rtl::TObject* Sender);
    void DBEdit3Exit(rtl::TObject* Sender);

private:
    // Incomplete here, so a change to its fields needs no change to this header.
    struct Lado;
    void pesquisa(const Lado& lado);
    void saida(const Lado& lado);
};
