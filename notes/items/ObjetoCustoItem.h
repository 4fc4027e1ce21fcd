#pragma once
// The cost allocation of a supply item on its form's "Distribuição Financeira" tab: the allocation rows'
// update statements, formats and checks before a row is stored, the "Modifica" button with the grid's
// double click and pop-up entry, the "Aplicação Direta" box and the row dialog the form owns.
#include <memory>

#include "notes/items/ObjetoCustoDialogo.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Classes.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"

class TContextoItemSuprimento;

class TObjetoCustoItem : public rtl::TComponent {
public:
    TObjetoCustoItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx);
    std::string ClassName() const override { return "TObjetoCustoItem"; }

    db::TUpdateSQL* UPD_Objeto_Custo_Empenho = nullptr;
    db::TDataSource* DS_Objeto_Custo_Empenho = nullptr;
    db::TDataSource* DS_Total_Custo = nullptr;
    vcl::TSpeedButton* b_modify_obj_custo_empenho = nullptr;

    void b_modify_obj_custo_empenhoClick(rtl::TObject* Sender);
    void DBGrid1DblClick(rtl::TObject* Sender);
    void Q_Objeto_Custo_EmpenhoAfterOpen(db::TDataSet* DataSet);
    void Q_Total_CustoAfterOpen(db::TDataSet* DataSet);
    void Q_Objeto_Custo_EmpenhoBeforePost(db::TDataSet* DataSet);
    void CheckBox1Click(rtl::TObject* Sender);
    // Releases the row dialog; the form's destruction calls it.
    void Libera();

private:
    TContextoItemSuprimento& ctx_;
    std::unique_ptr<IObjetoCustoDialogo> dialogo_;
};
