// The supply-item form's single-phase fuel page, tax value edits, credit boxes, ICMS ST controls and IVA
// tab, as a user reaches them: the diesel items of each single-phase situation on the demo's import note,
// and the first item of the demo's other notes.
#include <gtest/gtest.h>

#include "notes/items/ItemIVAPagina.h"
#include "notes/items/ItemMonofasicaPagina.h"
#include "notes/items/ItemSituacaoPagina.h"
#include "notes/items/ItemValoresPagina.h"
#include "tests/notes/items/NoteWindowFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

class ItemMonofasicoTest : public NoteWindowFixture {
protected:
    // Without the cost system and before the tax reform: no distribution to match, no IBS/CBS re-check.
    void BeforeWindow() override {
        SetConfig("DATA_SISTEMA_CUSTO_NE", Variant());
        SetConfig("INICIO_REFORMA_TRIBUTARIA", Variant());
    }

    // The diesel item of a situation on the import note, or the first item of a note.
    Variant Diesel(const char* cst) {
        return Value("SELECT SEQUENCIAL_ITEM_ENTRADA FROM DURNA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL = 104"
                     " AND CODIGO_SITUACAO_TRIBUTARIA = :C",
                     {{"C", Variant(cst)}});
    }
    Variant Primeiro(const std::string& nota) {
        return Value("SELECT MIN(SEQUENCIAL_ITEM_ENTRADA) FROM DURNA_MAT.ITEM_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"N", Variant(notas.at(nota))}});
    }
    // Opens the item's form from its note's items tab; `work` acts in it, which then leaves unsaved.
    void AbreItem(const std::string& nota, const Variant& item,
                  const std::function<void(TF_NotasEntradaDetalheItem&, db::TDataSet&)>& work) {
        AbreNota(nota, [&](TF_NotasEntradaDetalhe& n) {
            Input::SelectTab(*n.PageControl1, *n.TabSheet2);
            ASSERT_TRUE(n.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", item));
            ui->ExpectModal("F_NotasEntradaDetalheItem", [&](TCustomForm& f) {
                work(static_cast<TF_NotasEntradaDetalheItem&>(f), *n.Q_Item_Entrada);
                if (n.Q_Item_Entrada->State() != db::dsBrowse)
                    n.Q_Item_Entrada->Cancel();
                if (f.ModalResult() == mrNone)
                    f.ModalResult = mrCancel;
            });
            Input::Click(*n.Itens->b_modifica_item);
        });
        EXPECT_TRUE(erros.empty()) << erros[0];
    }
    static double N(db::TDataSet& row, const char* coluna) {
        return row.FieldByName(coluna)->Value().AsFloat(0);
    }
    static void Define(db::TDataSet& row, const char* coluna, const Variant& v) {
        if (row.State() == db::dsBrowse)
            row.Edit();
        row.FieldByName(coluna)->SetValue(v);
    }
    // Counts the runs of a box's click handler from now on.
    static std::shared_ptr<int> ContaCliques(TCustomCheckBox* caixa) {
        auto n = std::make_shared<int>(0);
        caixa->OnClick = [n, antes = caixa->OnClick](rtl::TObject* s) {
            ++*n;
            if (antes)
                antes(s);
        };
        return n;
    }
};

TEST_F(ItemMonofasicoTest, TheFuelPageAndLabelsFollowProductAndSituation) {
    for (const char* cst : {"002", "015", "053", "061"}) {
        SCOPED_TRACE(cst);
        AbreItem("importação", Diesel(cst), [&](TF_NotasEntradaDetalheItem& item, db::TDataSet& row) {
            EXPECT_TRUE(item.TbS_TributacaoMonofasica->TabVisible());
            EXPECT_EQ(item.Label24->Caption(), "Valor ad rem");
            EXPECT_FALSE(item.Label25->Visible());
            EXPECT_EQ(item.Label5->Caption(), "Base ICMS Monofásico");
            EXPECT_EQ(item.Label12->Caption(), "Valor ICMS");
            // The stored values are those the situation computes: showing changes nothing.
            for (db::TField* f : row.Fields())
                if (!(f->Value() == f->OldValue()) && !(f->IsNull() && f->OldValue().IsNull()))
                    ADD_FAILURE() << f->FieldName() << " " << f->OldValue().AsString() << " -> "
                                  << f->AsString();
            const bool quinze = std::string(cst) == "015", sessenta = std::string(cst) == "061";
            EXPECT_EQ(item.BEdt_adRemICMSReten->Enabled(), quinze);
            EXPECT_EQ(item.Edt_adRemICMSRet->Enabled(), sessenta);
            if (sessenta) {
                EXPECT_FALSE(item.DBEdit4->Enabled());
            }
        });
    }
    // A product that is not single-phase hides the page; its item of situation 02 is computed all the same.
    Db().Execute("UPDATE DURNA_MAT.ITEM_ENTRADA SET CODIGO_SITUACAO_TRIBUTARIA = '002' WHERE"
                 " SEQUENCIAL_ITEM_ENTRADA = :I",
                 {{"I", Primeiro("origem M")}});
    AbreItem("origem M", Primeiro("origem M"), [&](TF_NotasEntradaDetalheItem& item, db::TDataSet& row) {
        EXPECT_FALSE(item.TbS_TributacaoMonofasica->TabVisible());
        EXPECT_EQ(item.Label24->Caption(), "Valor ad rem");
        EXPECT_EQ(N(row, "BASE_CALCULO_ICMS"), N(row, "QUANTIDADE_UND"));
        EXPECT_DOUBLE_EQ(N(row, "VALOR_ICMS_NFE"), N(row, "ICMS") * N(row, "QUANTIDADE_UND"));
    });
}

TEST_F(ItemMonofasicoTest, RatesReadAgainByTheDestinationShare) {
    // The ad rem comes from the fuel's ANP table; a share up to 1 is a fraction, above it a percentage.
    const struct { double destino, valor; } casos[] = {{0.5, 140}, {25, 70}, {1.5, 4.2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.destino);
        AbreItem("importação", Diesel("015"), [&](TF_NotasEntradaDetalheItem& item, db::TDataSet& row) {
            item.PaginaMonofasica->ValoresMonofasicosEnter(item.Edt_PercentualDestino);
            Define(row, "PERCENTUAL_DESTINO", Variant(c.destino));
            Define(row, "ADREMICMSRETEN", Variant(2.0));
            item.PaginaMonofasica->ValoresMonofasicosExit(item.Edt_PercentualDestino);
            EXPECT_DOUBLE_EQ(N(row, "ICMS"), 1.12);
            EXPECT_DOUBLE_EQ(N(row, "QBCMONORETEN"), 140);
            EXPECT_DOUBLE_EQ(N(row, "VICMSMONORETEN"), c.valor);
        });
    }
}

// The note category asks for the state's ICMS group.
class ItemMonofasicoGrupoTest : public ItemMonofasicoTest {
protected:
    void BeforeWindow() override {
        ItemMonofasicoTest::BeforeWindow();
        Db().Execute("UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1"
                     " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 9");
    }
};

TEST_F(ItemMonofasicoGrupoTest, NoGroupRowForTheRegionGivesZeroRatesAndNoReason) {
    AbreItem("importação", Diesel("015"), [&](TF_NotasEntradaDetalheItem& item, db::TDataSet& row) {
        Define(row, "MOTREDADREM", Variant(1));
        item.PaginaValores->DBEdit20Enter(item.DBEdit20);
        Define(row, "REDUCAO_ICMS", Variant(10));
        item.PaginaValores->DBEdit20Exit(item.DBEdit20);
        EXPECT_EQ(N(row, "ICMS"), 0);
        EXPECT_EQ(N(row, "ADREMICMSRETEN"), 0);
        EXPECT_EQ(N(row, "MOTREDADREM"), 9);
        EXPECT_EQ(N(row, "VALOR_ICMS_NFE"), 0);
        EXPECT_EQ(N(row, "VICMSMONORETEN"), 0);
    });
}

TEST_F(ItemMonofasicoTest, ReleasedValuesStayAndAMixIndexOf100KeepsTheRetention) {
    AbreItem("importação", Diesel("061"), [&](TF_NotasEntradaDetalheItem& item, db::TDataSet& row) {
        // A released quantity stays; the value is recomputed from it.
        Define(row, "LIBERA_QBCMONORET", Variant(1));
        Define(row, "QBCMONORET", Variant(500));
        item.PaginaMonofasica->ValoresMonofasicosEnter(item.Edt_adRemICMSRet);
        Define(row, "ADREMICMSRET", Variant(2.0));
        item.PaginaMonofasica->ValoresMonofasicosExit(item.Edt_adRemICMSRet);
        EXPECT_EQ(N(row, "QBCMONORET"), 500);
        EXPECT_EQ(N(row, "VICMSMONORET"), 1000);
    });
    AbreItem("importação", Diesel("015"), [&](TF_NotasEntradaDetalheItem& item, db::TDataSet& row) {
        item.PaginaMonofasica->BEdt_qBCMonoRetenEnter(item.BEdt_qBCMonoReten);
        Define(row, "PERCENTUAL_INDICE_MISTURA", Variant(100));
        Define(row, "QBCMONORETEN", Variant(141));
        ui->ExpectMessage("índice de mistura deve ser menor que 100%");
        item.PaginaMonofasica->BEdt_qBCMonoRetenExit(item.BEdt_qBCMonoReten);
        EXPECT_EQ(N(row, "QBCMONORETEN"), 141);
        EXPECT_DOUBLE_EQ(N(row, "VICMSMONORETEN"), 78.4);
        EXPECT_EQ(N(row, "BASE_CALCULO_ICMS"), 0);
    });
}

TEST_F(ItemMonofasicoTest, RateExitUnticksItsBoxOnceAndRecomputesByTheBox) {
    AbreItem("origem M", Primeiro("origem M"), [&](TF_NotasEntradaDetalheItem& item, db::TDataSet& row) {
        const double base = N(row, "BASE_CALCULO_ICMS");
        // Unchanged, ticked: the box stays and the value typed stays.
        Define(row, "LIBERADO_VALOR_ICMS_NFE", Variant(1));
        Define(row, "VALOR_ICMS_NFE", Variant(99));
        auto cliques = ContaCliques(item.chkLiberadoICMS);
        item.PaginaValores->DBEdit18Enter(item.DBEdit18);
        item.PaginaValores->DBEdit18Exit(item.DBEdit18);
        EXPECT_TRUE(item.chkLiberadoICMS->Checked());
        EXPECT_EQ(*cliques, 0);
        EXPECT_EQ(N(row, "VALOR_ICMS_NFE"), 99);
        // Changed, ticked: unticked, its handler once, and the value recomputed.
        item.PaginaValores->DBEdit18Enter(item.DBEdit18);
        Define(row, "ICMS", Variant(10));
        item.PaginaValores->DBEdit18Exit(item.DBEdit18);
        EXPECT_FALSE(item.chkLiberadoICMS->Checked());
        EXPECT_EQ(*cliques, 1);
        EXPECT_DOUBLE_EQ(N(row, "VALOR_ICMS_NFE"), base * 10 / 100);
        // Changed, already unticked: its handler runs once all the same.
        item.PaginaValores->DBEdit18Enter(item.DBEdit18);
        Define(row, "ICMS", Variant(7));
        item.PaginaValores->DBEdit18Exit(item.DBEdit18);
        EXPECT_EQ(*cliques, 2);
        EXPECT_DOUBLE_EQ(N(row, "VALOR_ICMS_NFE"), base * 7 / 100);
        // Unchanged and unticked: recomputed from the box's state.
        Define(row, "VALOR_ICMS_NFE", Variant(1));
        item.PaginaValores->DBEdit18Enter(item.DBEdit18);
        item.PaginaValores->DBEdit18Exit(item.DBEdit18);
        EXPECT_EQ(*cliques, 2);
        EXPECT_DOUBLE_EQ(N(row, "VALOR_ICMS_NFE"), base * 7 / 100);
    });
}

TEST_F(ItemMonofasicoTest, BoxQuantityCreditBoxesAndTheStControls) {
    AbreItem("origem M", Primeiro("origem M"), [&](TF_NotasEntradaDetalheItem& item, db::TDataSet& row) {
        // A first quantity of boxes unticks nothing; a change from one does.
        Define(row, "QUANTIDADE_CAIXA", Variant(0));
        Define(row, "LIBERADO_VALOR_ICMS_NFE", Variant(1));
        item.PaginaValores->DBEdit19Enter(item.DBEdit19);
        Define(row, "QUANTIDADE_CAIXA", Variant(5));
        item.PaginaValores->DBEdit19Exit(item.DBEdit19);
        EXPECT_TRUE(item.chkLiberadoICMS->Checked());
        item.PaginaValores->DBEdit19Enter(item.DBEdit19);
        Define(row, "QUANTIDADE_CAIXA", Variant(6));
        item.PaginaValores->DBEdit19Exit(item.DBEdit19);
        EXPECT_FALSE(item.chkLiberadoICMS->Checked());

        // A credit box writes its column; "PIS(-)" carries the rate with it.
        Define(row, "ALIQUOTA_PERCENTUAL_PIS", Variant(1.65));
        item.cbPis->Checked = true;
        EXPECT_EQ(N(row, "CREDITA_PIS"), 1);
        EXPECT_EQ(N(row, "ALIQUOTA_PIS"), 1.65);
        item.cbPis->Checked = false;
        EXPECT_EQ(N(row, "ALIQUOTA_PIS"), 0);

        // With a retained format the typed ST value becomes the retained one (the CFOP's exit follows:
        // the supplier is from another state).
        Define(row, "CODIGO_NATUREZA_OPERACAO", Variant(2102));
        for (int formato : {1, 2}) {
            Define(row, "FORMATO_ICMS_ST_RETIDO", Variant(formato));
            Define(row, "VALOR_ICMS_ST_RETIDO", Variant(7.5 * formato));
            Define(row, "VALOR_ICMS_ST", Variant(3));
            item.PaginaValores->DbEdtValorAproveitamentoICMSSTExit(item.DbEdtValorSAproveitamentoICMSST);
            EXPECT_EQ(N(row, "VALOR_ICMS_ST"), 7.5 * formato) << formato;
        }
        Define(row, "FORMATO_ICMS_ST_RETIDO", Variant());
        Define(row, "VALOR_ICMS_ST", Variant(3));
        item.PaginaValores->DbEdtValorAproveitamentoICMSSTExit(item.DbEdtValorAproveitamentoICMSST);
        EXPECT_EQ(N(row, "VALOR_ICMS_ST"), 3);

        // The format list starts with an empty choice.
        db::TDataSet* formatos = item.Q_FormatoICMSSTRetido;
        formatos->First();
        EXPECT_TRUE(formatos->FieldByName("CODIGO")->IsNull());
        EXPECT_EQ(formatos->FieldByName("DESCRICAO")->AsString(), "");
        formatos->Next();
        EXPECT_EQ(formatos->FieldByName("CODIGO")->AsInteger(), 1);

        // While the item is only browsed a credit box changes nothing.
        row.Cancel();
        const double antes = N(row, "CREDITA_ICMS");
        item.cbIcms->Checked = antes != 1;
        EXPECT_EQ(N(row, "CREDITA_ICMS"), antes);
        EXPECT_EQ(row.State(), db::dsBrowse);
    });
}

TEST_F(ItemMonofasicoTest, PisCofinsExitsHighlightedIcmsAndThePurchaseUnit) {
    AbreItem("origem M", Primeiro("origem M"), [&](TF_NotasEntradaDetalheItem& item, db::TDataSet& row) {
        // A PIS/COFINS situation that credits: both boxes ticked and locked; the value from the new rate.
        Define(row, "SITUACAO_TRIBUTARIA_PIS", Variant("50"));
        item.PaginaSituacao->DBEdit53Enter(item.DBEdit53);
        Define(row, "ALIQUOTA_PERCENTUAL_PIS", Variant(2));
        item.PaginaValores->DBEdit53Exit(item.DBEdit53);
        EXPECT_EQ(N(row, "CREDITA_PIS"), 1);
        EXPECT_EQ(N(row, "CREDITA_COFINS"), 1);
        EXPECT_EQ(N(row, "ALIQUOTA_PIS"), 2);
        EXPECT_FALSE(item.cbPis->Enabled());
        EXPECT_FALSE(item.cbCofins->Enabled());

        // A typed ICMS value is the note's highlighted ICMS of a taxed item.
        Define(row, "VALOR_ICMS_NFE", Variant(130));
        item.PaginaValores->DBEdit5Exit(item.DBEdit5);
        EXPECT_EQ(N(row, "VALOR_ICMS_DESTACADO_NFE"), 130);

        // The purchase unit converts the stock quantity.
        Define(row, "UNIDADE_ENTRADA", Variant("CX"));
        Define(row, "QUANTIDADE_UND", Variant(24));
        item.PaginaValores->DBLookupComboBox2Exit(item.DBLookupComboBox2);
        EXPECT_EQ(
            N(row, "QUANTIDADE"),
            Value(
                "SELECT DURNA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(101, 24, 'CX') FROM DUAL")
                .AsFloat());
    });
    // Not for a single-phase situation.
    AbreItem("importação", Diesel("002"), [&](TF_NotasEntradaDetalheItem& item, db::TDataSet& row) {
        Define(row, "VALOR_ICMS_NFE", Variant(130));
        item.PaginaValores->DBEdit5Exit(item.DBEdit5);
        EXPECT_EQ(N(row, "VALOR_ICMS_DESTACADO_NFE"), 0);
    });
}

TEST_F(ItemMonofasicoTest, IvaTab) {
    SetConfig("CODIGO_PAIS_EMPRESA", Variant(5860));
    AbreItem("origem M", Primeiro("origem M"), [&](TF_NotasEntradaDetalheItem& item, db::TDataSet& row) {
        EXPECT_EQ(item.PageControl2->ActivePage(), item.TabIVA);
        // The first code of an empty "Rubro" recalculates nothing.
        Define(row, "CODIGO_SITUACAO_TRIBUTARIA", Variant());
        item.PaginaIVA->DBEditRubroEnter(item.DBEditRubro);
        Define(row, "CODIGO_SITUACAO_TRIBUTARIA", Variant("000"));
        Define(row, "BASE_CALCULO_ICMS", Variant(500));
        Define(row, "VALOR_ICMS_NFE", Variant(1));
        item.PaginaIVA->DBEditRubroExit(item.DBEditRubro);
        EXPECT_EQ(N(row, "BASE_CALCULO_ICMS"), 500);
        EXPECT_EQ(N(row, "VALOR_ICMS_NFE"), 1);
        EXPECT_EQ(row.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->AsString(), "Tributada integralmente");
        // An unchanged rate recalculates nothing either; a changed one the base and the value.
        item.PaginaIVA->DBEditAliquotaIVAEnter(item.DBEditAliquotaIVA);
        item.PaginaIVA->DBEditAliquotaIVAExit(item.DBEditAliquotaIVA);
        EXPECT_EQ(N(row, "VALOR_ICMS_NFE"), 1);
        item.PaginaIVA->DBEditAliquotaIVAEnter(item.DBEditAliquotaIVA);
        Define(row, "ICMS", Variant(10));
        item.PaginaIVA->DBEditAliquotaIVAExit(item.DBEditAliquotaIVA);
        EXPECT_NE(N(row, "BASE_CALCULO_ICMS"), 500);
        EXPECT_DOUBLE_EQ(N(row, "VALOR_ICMS_NFE"), N(row, "BASE_CALCULO_ICMS") * 10 / 100);
        // A typed base recalculates the value only.
        item.PaginaIVA->DBEditBaseIVAEnter(item.DBEditBaseIVA);
        Define(row, "BASE_CALCULO_ICMS", Variant(400));
        item.PaginaIVA->DBEditBaseIVAExit(item.DBEditBaseIVA);
        EXPECT_EQ(N(row, "BASE_CALCULO_ICMS"), 400);
        EXPECT_DOUBLE_EQ(N(row, "VALOR_ICMS_NFE"), 40);
    });
}

} // namespace
