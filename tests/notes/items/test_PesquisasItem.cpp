// The supply item's material, stock-location and shipment-note lookups, and the lot rows' modify statement
// by the note's origin, as a user reaches them from the note form.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "notes/items/PesquisasItem.h"
#include "platform/rtl/SysUtils.h"
#include "tests/notes/items/NoteWindowFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

class PesquisasItemTest : public NoteWindowFixture {
protected:
    void BeforeWindow() override { SetConfig("DATA_SISTEMA_CUSTO_NE", Variant()); }
    void AbreItem(const std::string& nota, long long material,
                  const std::function<void(TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem&)>& work) {
        AbreNota(nota, [&](TF_NotasEntradaDetalhe& n) {
            Input::SelectTab(*n.PageControl1, *n.TabSheet2);
            ASSERT_TRUE(n.Q_Item_Entrada->Locate("CODIGO_MATERIAL", Variant(material), {}));
            ui->ExpectModal("F_NotasEntradaDetalheItem", [&](TCustomForm& i) {
                work(n, static_cast<TF_NotasEntradaDetalheItem&>(i));
                if (i.ModalResult() == mrNone) {
                    if (Pendente(static_cast<TF_NotasEntradaDetalheItem&>(i).MainTable))
                        ui->ExpectMessage("Deseja gravar", mrNo);
                    i.ModalResult = mrCancel;
                }
            });
            Input::Click(*n.Itens->b_modifica_item);
        });
    }
};

// The shipment note's F3 opens the outgoing notes the supplier received for storage of the item's
// material; the pick goes into the item and its exit finds the outgoing note.
TEST_F(PesquisasItemTest, TheShipmentNoteLookupPicksAnOutgoingNoteOfTheSupplier) {
    AbreItem("origem M", 102, [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        db::TDataSet* i = nota.Q_Item_Entrada;
        // The form shows the material group read-only; the button answers only while enabled.
        EXPECT_FALSE(item.Pesquisas->btnNotaRemessa->Enabled());
        Input::Key(*item.edtNotaRemessa, VK_F3);
        EXPECT_TRUE(i->FieldByName("NOTA_REMESSA")->Value().IsNull());
        item.Pesquisas->btnNotaRemessa->Enabled = true;
        ui->ExpectModal("F_PesquisaGlobal5", [&](TCustomForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(p);
            EXPECT_EQ(pesquisa.Query->RecordCount(), 1);
            EXPECT_EQ(pesquisa.Query->FieldByName("Nota Saída")->AsInteger(), 70001);
            p.ModalResult = mrOk;
        });
        Input::Key(*item.edtNotaRemessa, VK_F3);
        EXPECT_EQ(i->FieldByName("NOTA_REMESSA")->AsInteger(), 70001);
        EXPECT_EQ(i->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 70001); // the exit ran
        // The diesel was never sent: typed by hand, the note is not found.
        i->FieldByName("CODIGO_MATERIAL")->SetReadOnly(false);
        i->FieldByName("CODIGO_MATERIAL")->SetAsInteger(101);
        ui->ExpectMessage("Nota Remessa não localizada");
        item.edtNotaRemessaExit(item.edtNotaRemessa);
        EXPECT_TRUE(i->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value().IsNull());
    });
}

// The stock-location lookup lists the note company's locations; the material lookup writes nothing into
// an existing item, whose material is read-only.
TEST_F(PesquisasItemTest, TheStockLocationAndMaterialLookups) {
    AbreItem("origem M", 102, [&](TF_NotasEntradaDetalhe& nota, TF_NotasEntradaDetalheItem& item) {
        db::TDataSet* i = nota.Q_Item_Entrada;
        i->FieldByName("CODIGO_ALMOXARIFADO")->SetReadOnly(false);
        // An existing item's stock location is shown only; enabled, the lookup answers.
        item.DBEdit6->Enabled = true;
        item.DBEdit6->ReadOnly = false;
        item.b_almoxarifado->Enabled = true;
        ui->ExpectModal("F_PesquisaGlobal", [&](TCustomForm& p) {
            const std::string sql = F_PesquisaGlobal->Query->SQL().Text();
            EXPECT_NE(sql.find(":empresa"), std::string::npos) << sql;
            ASSERT_TRUE(F_PesquisaGlobal->Query->Locate("Código", Variant(1LL), {}));
            p.ModalResult = mrOk;
        });
        Input::Key(*item.DBEdit6, VK_F3);
        EXPECT_EQ(i->FieldByName("NOME_ALMOXARIFADO")->AsString(), "Almoxarifado central"); // the exit ran
        item.DBEdit8->ReadOnly = false;
        item.b_fornecedor->Enabled = true;
        ui->ExpectModal("F_PesquisaGlobal5", [&](TCustomForm& p) {
            auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(p);
            ASSERT_TRUE(pesquisa.Query->Locate("Código", Variant(101LL), {}));
            p.ModalResult = mrOk;
        });
        Input::Key(*item.DBEdit8, VK_F3);
        EXPECT_EQ(i->FieldByName("CODIGO_MATERIAL")->AsInteger(), 102);
    });
}

// A note of origin "R" lets the lots change only their expiry date.
TEST_F(PesquisasItemTest, TheLotModifyStatementFollowsTheOrigin) {
    for (const auto& [nota, soValidade] : {std::pair{"origem R", true}, std::pair{"origem M", false}})
        AbreItem(nota, 101, [&](TF_NotasEntradaDetalhe&, TF_NotasEntradaDetalheItem& item) {
            auto* upd = dynamic_cast<db::TUpdateSQL*>(item.Q_LoteValidade->UpdateObject());
            ASSERT_NE(upd, nullptr);
            const std::string sql = upd->ModifySQL().Text();
            EXPECT_EQ(rtl::Trim(sql), ModificaLoteValidade(soValidade)) << nota;
            EXPECT_NE(sql.find("DATA_VALIDADE = :DATA_VALIDADE"), std::string::npos);
            EXPECT_EQ(sql.find("QUANTIDADE") == std::string::npos, soValidade) << nota;
        });
}

} // namespace
