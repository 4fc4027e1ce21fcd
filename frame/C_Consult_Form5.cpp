#include "frame/C_Consult_Form5.h"

#include "frame/SqlRewrite.h"
#include "platform/db/DBEngine.h"

using namespace vcl;

TF_Consult_Form5::TF_Consult_Form5(rtl::TComponent* AOwner) : TF_Single_Form5(AOwner) {
    SetName("F_Consult_Form5");
    BorderIcons = TBorderIcons{biSystemMenu, biMinimize, biMaximize};
    B_Sair->Hint = "Fechar a janela";
    ToolButton1 = NewControl<TToolButton>(this, "ToolButton1", ToolBar1);
    ToolButton1->Style = tbsSeparator;
    B_Localiza = NewControl<TSpeedButton>(this, "B_Localiza", ToolBar1);
    B_Localiza->Caption = "&Localizar";
    B_Localiza->Hint = "Localiza um registro";
    b_detalhe = NewControl<TSpeedButton>(this, "b_detalhe", ToolBar1);
    b_detalhe->Caption = "&Detalhes";
    b_detalhe->Hint = "Exibir detalhes do item selecionado";
    b_imprime = NewControl<TSpeedButton>(this, "b_imprime", ToolBar1);
    b_imprime->Caption = "&Imprime";
    b_imprime->Hint = "Imprimir os dados da consulta";
    b_grafico = NewControl<TSpeedButton>(this, "b_grafico", ToolBar1);
    b_grafico->Caption = "&Gráfico";
    b_grafico->Hint = "Exibir o gráfico da consulta";
    b_grafico->Visible = false;
    PrintDialog1 = NewComponent<TPrintDialog>(this, "PrintDialog1");

    B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
}

void TF_Consult_Form5::B_LocalizaClick(rtl::TObject*) {
    ActiveControl = nullptr;
}

void TF_Consult_Form5::CliqueTitulo(TColumn* Column) {
    if (!Column || !Column->Grid())
        return;
    db::TDataSource* source = Column->Grid()->DataSource();
    auto* query = source ? dynamic_cast<db::TSQLDataSet*>(source->DataSet()) : nullptr;
    if (!query)
        return;
    TCursorGuard hourglass;
    SqlRewrite::Lines sql = SqlRewrite::SortDetail(query->SQL().ToVector(), Column->FieldName);
    query->Close();
    query->SQL().Clear();
    for (const auto& line : sql)
        query->SQL().Add(line);
    query->Open();
}
