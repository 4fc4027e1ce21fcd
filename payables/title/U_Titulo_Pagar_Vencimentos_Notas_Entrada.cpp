#include "payables/title/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "payables/title/TituloOcorrenciaSQL.h"
#include "platform/db/DBFields.h"
#include "platform/vcl/FormReader.h"

TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada = nullptr;

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(rtl::TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
    vcl::ReadFormResource(*this, "payables/title/U_Titulo_Pagar_Vencimentos_Notas_Entrada.dfm",
                          TF_Titulo_Pagar_Vencimentos_Notas_Entrada_Components::Fields());
    Q_VencimentosNotaEntrada->SQL().SetText(TituloOcorrenciaSQL::VencimentosNotaEntrada);
    vcl::BindHandlers(*this,
                      {
                          {&TF_Titulo_Pagar_Vencimentos_Notas_Entrada::OnShow,
                           &TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow},
                          {"Q_VencimentosNotaEntrada", &db::TQuery::BeforeOpen,
                           &TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen},
                          {"Q_VencimentosNotaEntrada", &db::TQuery::AfterOpen,
                           &TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaAfterOpen},
                      });
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(rtl::TObject*) {
    Q_VencimentosNotaEntrada->Close();
    Q_VencimentosNotaEntrada->Open();
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen(db::TDataSet*) {
    Q_VencimentosNotaEntrada->ParamByName("sequencial_nota_entrada")
        .SetValue(int64_t{pb_Sequencial_Nota_Entrada});
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaAfterOpen(db::TDataSet* DataSet) {
    for (const char* c : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
        if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField(c)))
            f->SetDisplayFormat(",0.00");
}
