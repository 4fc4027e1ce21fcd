// The note form's checks of its purchases: the delivered-order rows against the supplier's orders, the
// adjustment stamp, the colours of the divergence grid and the value edits that re-apportion the discount.
#include "notes/NotaConferencia.h"

#include "frame/U_DURNA.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using rtl::Variant;

std::string TextosNotaConferencia::EmissaoOrdemPosterior(const std::string& ordem, const std::string& nota) {
    return "A emissão da ordem compra (" + ordem + ") não pode ser maior que a emissão da nota (" + nota +
           ") !";
}

namespace {

// The orders of the supplier group of tax number :CGC: the suppliers of that number, those under its head
// office, the head office itself and those whose head office it is.
const char* const kOrdemDoGrupo = R"(SELECT /*PRG# 6774*/ * FROM DURNA_MAT.Ordem_Compra
 WHERE codigo_fornecedor IN
       (SELECT F.CODIGO_FORNECEDOR FROM DURNA_MAT.FORNECEDOR F
         WHERE F.CGC IN (SELECT P.CGC FROM DURNA_MAT.FORNECEDOR P WHERE P.CGC = :CGC)
        UNION
        SELECT F.CODIGO_FORNECEDOR FROM DURNA_MAT.FORNECEDOR F
         WHERE F.CGC_MATRIZ IN (SELECT P.CGC_MATRIZ FROM DURNA_MAT.FORNECEDOR P WHERE P.CGC = :CGC)
        UNION
        SELECT F.CODIGO_FORNECEDOR FROM DURNA_MAT.FORNECEDOR F
         WHERE F.CGC IN (SELECT P.CGC_MATRIZ FROM DURNA_MAT.FORNECEDOR P WHERE P.CGC = :CGC)
        UNION
        SELECT F.CODIGO_FORNECEDOR FROM DURNA_MAT.FORNECEDOR F
         WHERE F.CGC_MATRIZ = :CGC)
   AND TRIM(Numero_Ordem) = TRIM(:NUMERO_ORDEM))";

const char* const kInsereEntregue = R"(INSERT /*PRG# 6774*/ INTO DURNA_MAT.ORDEM_COMPRA_ENTREGUE
  (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)
VALUES (:SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA))";
const char* const kModificaEntregue = R"(UPDATE /*PRG# 6774*/ DURNA_MAT.ORDEM_COMPRA_ENTREGUE
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA,
       NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA)";
const char* const kExcluiEntregue = R"(DELETE /*PRG# 6774*/ FROM DURNA_MAT.ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA)";

} // namespace

void TF_NotasEntradaDetalhe::LigaConferencia() {
    Upd_Ordem_Compra_Entregue->InsertSQL().SetText(kInsereEntregue);
    Upd_Ordem_Compra_Entregue->ModifySQL().SetText(kModificaEntregue);
    Upd_Ordem_Compra_Entregue->DeleteSQL().SetText(kExcluiEntregue);
    Q_Ordem_Compra_Entregue->BeforePost =
        std::bind_front(&TF_NotasEntradaDetalhe::Q_Ordem_Compra_EntregueBeforePost, this);
    DBGrid7->OnDrawColumnCell = std::bind_front(&TF_NotasEntradaDetalhe::DBGrid7DrawColumnCell, this);
}

void TF_NotasEntradaDetalhe::SpeedButton4Click(rtl::TObject*) {
    db::TSQLDataSet* nota = Nota();
    if (nota->State() != db::dsEdit && nota->State() != db::dsInsert)
        nota->Edit();
    const rtl::TDateTime agora = DataHoraServidor();
    const std::string usuario = UsuarioBanco();
    nota->FieldByName("DATA_BAIXA_AJUSTE")->SetValue(Variant::DateTime(agora));
    nota->FieldByName("USUARIO_BAIXA_AJUSTE")->SetAsString(usuario);
    nota->FieldByName("AJUSTE")->SetAsString(usuario + " - " + rtl::DateTimeToStr(agora));
    Grava();
    if (nota->State() != db::dsEdit && nota->State() != db::dsInsert)
        nota->Edit();
}

void TF_NotasEntradaDetalhe::Q_Ordem_Compra_EntregueBeforePost(db::TDataSet* DataSet) {
    const Variant matriz = Campo("CGC_MATRIZ");
    auto ordem = NewQuery({kOrdemDoGrupo});
    ordem->ParamByName("CGC").SetValue(IsBlank(matriz) ? Campo("CGC_FORNECEDOR") : matriz);
    ordem->ParamByName("NUMERO_ORDEM").SetValue(DataSet->FieldByName("NUMERO_ORDEM")->Value());
    ordem->Open();
    if (ordem->IsEmpty()) {
        MessageDlg(TextosNotaConferencia::kOrdemInexistente, mtError, {mbOK});
        rtl::Abort();
    }
    for (const char* c : {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "CODIGO_EMPENHO"})
        DataSet->FieldByName(c)->SetValue(ordem->FieldByName(c)->Value());
    const Variant emissaoOrdem = ordem->FieldByName("DATA_EMISSAO")->Value();
    const Variant emissaoNota = Campo("DATA_EMISSAO");
    if (validar_emissao_compra() && !emissaoOrdem.IsNull() && !emissaoNota.IsNull() &&
        emissaoOrdem.AsFloat() > emissaoNota.AsFloat()) {
        MessageDlg(TextosNotaConferencia::EmissaoOrdemPosterior(rtl::DateToStr(emissaoOrdem.AsFloat()),
                                                                rtl::DateToStr(emissaoNota.AsFloat())),
                   mtError, {mbOK});
        rtl::Abort();
    }
}

void TF_NotasEntradaDetalhe::DBGrid7DrawColumnCell(rtl::TObject*, const TRect& Rect, int DataCol,
                                                   TColumn* Column, TGridDrawState State) {
    if (State.Contains(gdSelected) && DBGrid7->Focused())
        DBGrid7->Canvas->Font->Color = clWhite;
    else if (Q_Compra->FieldByName("TIPO")->AsString() == "O")
        DBGrid7->Canvas->Font->Color = clRed;
    else
        DBGrid7->Canvas->Font->Color = clBlack;
    DBGrid7->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Value edits of a page that binds them: each re-apportions the discount like the discount edit.
void TF_NotasEntradaDetalhe::GroupBox3Exit(rtl::TObject*) {
    Valor_Total();
}
void TF_NotasEntradaDetalhe::DBEdit37Exit(rtl::TObject*) {
    Valor_Total();
}
void TF_NotasEntradaDetalhe::DBEdit40Exit(rtl::TObject*) {
    Valor_Total();
}
void TF_NotasEntradaDetalhe::DBEdit41Exit(rtl::TObject*) {
    Valor_Total();
}
void TF_NotasEntradaDetalhe::DBEdit45Exit(rtl::TObject*) {
    Valor_Total();
}
void TF_NotasEntradaDetalhe::DBEdit48Exit(rtl::TObject*) {
    Valor_Total();
}
void TF_NotasEntradaDetalhe::DBEdit49Exit(rtl::TObject*) {
    Valor_Total();
}
void TF_NotasEntradaDetalhe::DBEdit42Enter(rtl::TObject*) {
    Valor_Total();
}
