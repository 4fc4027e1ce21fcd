#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "payables/TituloOcorrenciaSQL.h"
#include "platform/db/DBFields.h"
#include "platform/vcl/FormReader.h"

TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada = nullptr;

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(rtl::TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
    vcl::ReadFormResource(*this, "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.dfm",
                          {{"Q_VencimentosNotaEntrada", Q_VencimentosNotaEntrada},
                           {"DS_VencimentosNotaEntrada", DS_VencimentosNotaEntrada},
                           {"DBGrid1", DBGrid1}});
    Q_VencimentosNotaEntrada->SQL().SetText(TituloOcorrenciaSQL::VencimentosNotaEntrada);
    OnShow = std::bind_front(&TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow, this);
    Q_VencimentosNotaEntrada->BeforeOpen =
        std::bind_front(&TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen, this);
    Q_VencimentosNotaEntrada->AfterOpen =
        std::bind_front(&TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaAfterOpen, this);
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
