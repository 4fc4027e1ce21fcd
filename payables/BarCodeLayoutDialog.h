#pragma once
// What a bank's bar-code type (TF_TipoCodBar) reaches of the dialog of its layout's fields
// (TF_Config_Boleto).
#include "payables/RecordDialog.h"

// The layout's fields over `campos`, owned by `dono`.
IRecordDialog* CriaConfigBoleto(rtl::TComponent* dono, db::TDataSet* campos);
