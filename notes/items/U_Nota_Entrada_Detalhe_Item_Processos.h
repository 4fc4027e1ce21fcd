#pragma once
// The processes of one supply item under which part of its social-security retention was not retained:
// each row a suspension of a registered process and the amount not retained, written as soon as it is
// posted or deleted; their total becomes the item's not-retained amount.
#include <string>

#include "forms/notes/items/U_Nota_Entrada_Detalhe_Item_Processos.dfm.h"
#include "frame/C_Form5.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/cxGrid.h"

class TF_Nota_Entrada_Detalhe_Item_Processos : public TF_Single_Form5,
                                               public TF_Nota_Entrada_Detalhe_Item_Processos_Components {
public:
    TF_Nota_Entrada_Detalhe_Item_Processos(rtl::TComponent* AOwner, double pSequencialItemEntrada,
                                           const std::string& pTipo, double pCodigoEmpresa);
    std::string ClassName() const override { return "TF_Nota_Entrada_Detalhe_Item_Processos"; }

    // The sum of the rows' amounts; the cursor ends after the last row.
    double valorTotalDosProcessos();

    void FormShow(rtl::TObject* Sender);
    void B_SairClick(rtl::TObject* Sender);
    void b_add_obj_custo_empenhoClick(rtl::TObject* Sender);
    void b_exc_obj_custo_empenhoClick(rtl::TObject* Sender);
    void grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(rtl::TObject* Sender,
                                                                         int AButtonIndex);
    void qryItemProcessoAfterOpen(db::TDataSet* DataSet);
    void qryItemProcessoAfterInsert(db::TDataSet* DataSet);
    void qryItemProcessoBeforePost(db::TDataSet* DataSet);
    void qryItemProcessoAfterPost(db::TDataSet* DataSet);

private:
    double FSequencialItemEntrada;
    std::string FTipo;
    double FCodigoEmpresa;
};

namespace TextosItemProcessos {
inline constexpr const char* kCaption = "Valores não retidos por Processos Administrativos/Judiciais";
inline constexpr const char* kValorNaoInformado = "O valor retido não foi informado";
} // namespace TextosItemProcessos
