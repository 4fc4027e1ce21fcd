#pragma once
// What the bank's edit window (TF_Banco_Detalhe) reaches of its dialogs: the bar-code types with their
// layouts, the reconciliation histories, the cheque positions and the copy of a bar-code type.
#include <string>

#include "payables/RecordDialog.h"

// The bank's bar-code types (TF_TipoCodBar) over `tipos`, owned by `dono`.
IRecordDialog* CriaTipoCodBar(rtl::TComponent* dono, db::TDataSet* tipos);
// The bank's reconciliation histories (TF_Banco_Detalhe_Extrato_Bancario) over `historicos`.
IRecordDialog* CriaHistoricoConciliacao(rtl::TComponent* dono, db::TDataSet* historicos);

// The record's rules as the bank window runs them on its query: defaults of a new row, the check before post.
void HistoricoConciliacaoNovo(db::TDataSet& historico, const rtl::Variant& codigoBanco);
void HistoricoConciliacaoAntesGravar(db::TDataSet& historico);

// The items of a cheque whose place on the sheet the bank stores.
enum class ItemCheque { Valores, Extenso, Extenso2, Nominal, Data, Ano, Vencimento };
// Shows the item's dialog modally over the bank row `banco`, owned by `dono`, and frees it however it ends.
void MostraChequeBanco(ItemCheque item, rtl::TComponent* dono, db::TDataSet* banco);

// The bar-code type copied to another bank: where it comes from, as the dialog heads it.
struct OrigemCopiaTipoCodBar {
    double CodigoBanco = 0;
    std::string Banco; // code " - " name
    double IdTipoCodBar = 0;
    std::string Tipo; // id " - " description
};
// Shows the copy dialog (TF_Copia_Config_Boleto) modally and frees it.
void MostraCopiaTipoCodBar(rtl::TComponent* dono, const OrigemCopiaTipoCodBar& origem);
