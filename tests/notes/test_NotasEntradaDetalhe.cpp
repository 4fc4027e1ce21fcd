// The note form on the demo database, as a user opens and saves notes from the main window.
#include <gtest/gtest.h>

#include "frame/FrameClasses.h"
#include "frame/U_DURNA.h"
#include "hostdb/Demo.h"
#include "hostdb/DemoNotaDetalhe.h"
#include "hostdb/routines/Routines.h"
#include "notes/NotesClasses.h"
#include "notes/U_NotasEntrada.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"
#include "tests/notes/NotaDetalheFixture.h"
#include "tests/support/HostDbFixture.h"
#include "tests/support/LayoutCheck.h"

using namespace vcl;
using rtl::Variant;

namespace {

TEST_F(NotaDetalheTest, EachOriginOpensWithItsPagesAndSavesAChange) {
    Abre();
    struct Caso {
        const char* nota;
        const char* paginas;
        const char* parte;
        int como;
    } casos[] = {
        {"origem M", "TabSheet1,TabSheet2,TabSheet3,TabSheet9", "Fornecedor", 0},
        {"origem R", "TabSheet1,TabSheet2,TabSheet3", "Fornecedor", 1},
        {"origem A", "TabSheet1,TabSheet2,TabSheet3", "Fornecedor", 2},
        {"origem F, espécies", "TabSheet1,TabSheet8,TabSheet3", "Fornecedor", 0},
        {"origem E, itens descritos", "TabSheet1,TabSheet7,TabSheet3", "Fornecedor", 0},
        {"devolução de cliente", "TabSheet1,TabSheet4,TabSheet3,TabSheet9", "Cliente", 0},
        {"serviços", "TabSheet1,TabSheet10,TabSheet3,TabSheet9", "Fornecedor", 0},
        {"frete", "TabSheet1,TabSheet10,TabSheet3,TabSheet9", "Fornecedor", 0},
        {"sem estoque", "TabSheet1,TabSheet3,TabSheet9", "Fornecedor", 0},
    };
    for (const Caso& c : casos) {
        AbreNota(
            c.nota,
            [&](TF_NotasEntradaDetalhe& f) {
                EXPECT_EQ(Paginas(f), c.paginas) << c.nota;
                EXPECT_EQ(f.Label1->Caption(), c.parte) << c.nota;
                EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1) << c.nota;
                Input::Type(*f.DBMemoOBSLivro, std::string("livro ") + c.nota);
                Input::Click(*f.B_Grava);
            },
            c.como);
        EXPECT_EQ(Value("SELECT OBSERVACAO_MANUAL_LIVRO FROM DURNA_MAT.NOTA_ENTRADA"
                        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                        {{"N", notas.at(c.nota)}}),
                  Variant(std::string("livro ") + c.nota));
        EXPECT_EQ(janela->qryGrid->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), notas.at(c.nota))
            << c.nota;
        EXPECT_FALSE(hostdb::NotaSuprimento(Db())) << c.nota; // cleared when the form closed
    }
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(NotaDetalheTest, SupplyNoteSetsTheSessionFlagWhileOpen) {
    Abre();
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        EXPECT_TRUE(hostdb::NotaSuprimento(Db()));
        EXPECT_FALSE(Db().InTransaction());
        EXPECT_TRUE(f.Q_Item_Entrada->Active());
        EXPECT_EQ(f.Q_Item_Entrada->RecordCount(), 2);
    });
    AbreNota("origem F, espécies", [&](TF_NotasEntradaDetalhe& f) {
        EXPECT_FALSE(hostdb::NotaSuprimento(Db()));
        EXPECT_EQ(f.Q_ItemEspecieNota->RecordCount(), 1);
        EXPECT_FALSE(f.Q_ItemNotaServico->Active());
    });
}

TEST_F(NotaDetalheTest, AuthorisedOriginDIsReadOnlyAndUnauthorisedEditable) {
    Abre();
    AbreNota("origem D, NF-e autorizada", [&](TF_NotasEntradaDetalhe& f) {
        EXPECT_TRUE(f.DBEdit37->ReadOnly());
        EXPECT_TRUE(f.DBEdit42->ReadOnly());
        EXPECT_TRUE(f.DBEdit41->ReadOnly());
    });
    Db().Execute(
        "UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = (SELECT ID_NOTA_FISCAL"
        " FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N)",
        {{"N", notas.at("origem D, NF-e autorizada")}});
    Input::Click(*janela->b_executa);
    AbreNota("origem D, NF-e autorizada", [&](TF_NotasEntradaDetalhe& f) {
        EXPECT_FALSE(f.DBEdit41->ReadOnly());
        EXPECT_FALSE(f.DBEdit32->Enabled());
        EXPECT_FALSE(f.GroupBox2->Visible());
        // No employee row: the totals are closed.
        EXPECT_FALSE(f.DBEdit37->Enabled());
    });
}

TEST_F(NotaDetalheTest, CountryUnifiedChartAndTheReformPanel) {
    SetConfig("CODIGO_PAIS_EMPRESA", 5860);
    SetConfig("PLANO_CONTAS_UNIFICADO", 1);
    rtl::SetClock([] { return rtl::EncodeDate(2025, 12, 31); });
    Abre();
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        EXPECT_TRUE(f.PnlControleTimbrado->Visible());
        EXPECT_EQ(f.GrIcmsIpi->Caption(), "IVA");
        EXPECT_FALSE(f.b_update_tributacao->Enabled());
        EXPECT_FALSE(f.Panel19->Visible()); // the supply page is shown
        EXPECT_EQ(f.DBGrid9->Columns(1)->Title->Caption(), "Conta Contábil");
        EXPECT_FALSE(f.DBGrid9->Columns(4)->Visible());
        EXPECT_EQ(f.Label52->Caption(), "Conta Contábil");
        EXPECT_FALSE(f.pnlReformaTributaria->Visible());
    });
    rtl::SetClock([] { return rtl::EncodeDate(2026, 1, 1); });
    AbreNota("serviços", [&](TF_NotasEntradaDetalhe& f) {
        EXPECT_TRUE(f.Panel19->Visible());
        EXPECT_TRUE(f.pnlReformaTributaria->Visible());
    });
    rtl::SetClock({});
}

TEST_F(NotaDetalheTest, ANumberChangeIsAuditedOnlyWhenTheSaveGoesThrough) {
    SetConfig("ATIVA_LOG_AUDITORIA", 0);
    HabilitaLogAuditoria();
    Abre();
    auto logs = [&] { return Value("SELECT COUNT(*) FROM DURNA.LOG_DURNA").AsInteger(0); };
    // A note without an electronic key. Refused: the entry date before the issue date.
    AbreNota("origem E, itens descritos", [&](TF_NotasEntradaDetalhe& f) {
        Input::Type(*f.DBEdit4, "99001");
        Input::Type(*f.DBDateEdit5, "31/12/2026");
        ui->ExpectMessage("A data emissão da nota não pode ser maior que a data entrada!");
        Input::Click(*f.B_Grava);
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(janela->Q_Nota_Entrada->State(), db::dsEdit);
        ui->ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
        f.Close();
    });
    EXPECT_EQ(logs(), 0);
    AbreNota("origem E, itens descritos", [&](TF_NotasEntradaDetalhe& f) {
        Input::Type(*f.DBEdit4, "99002");
        Input::Click(*f.B_Grava);
    });
    EXPECT_EQ(logs(), 1);
    EXPECT_NE(Value("SELECT OBSERVACAO FROM DURNA.LOG_DURNA").AsString().find("Numero Novo da Nota: 99002"),
              std::string::npos);
    AbreNota("origem E, itens descritos", [&](TF_NotasEntradaDetalhe& f) { Input::Click(*f.B_Grava); });
    EXPECT_EQ(logs(), 1);
}

TEST_F(NotaDetalheTest, ClosingAfterATaxChangeValidatesTheTaxes) {
    Abre();
    const long long seq = notas.at("origem M");
    Db().Execute(
        "UPDATE DURNA_MAT.TRIBUTACAO_ENTRADA SET IMPOSTO_CREDITADO = 99999 WHERE SEQUENCIAL_NOTA_ENTRADA ="
        " :N AND CODIGO_TIPO_IMPOSTO = 1",
        {{"N", seq}});
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        f.alterou_tributacao = true;
        f.Close();
    });
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("Imposto creditado maior"), std::string::npos);
}

// A note opened and closed without a change asks nothing, and its header names its category.
TEST_F(NotaDetalheTest, EveryShowcaseNoteClosesUnchangedWithoutAQuestion) {
    Abre();
    for (const auto& [descricao, sequencial] : notas) {
        // The energy bill takes the company's connection defaults when it opens, a change of its own.
        if (descricao == "origem A")
            continue;
        const std::string categoria =
            Value("SELECT C.DESCRICAO FROM DURNA_MAT.NOTA_ENTRADA N JOIN DURNA_MAT.CATEGORIA_NOTA_ENTRADA C"
                  " ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
                  " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", sequencial}})
                .AsString();
        AbreNota(descricao, [&](TF_NotasEntradaDetalhe& f) {
            EXPECT_FALSE(categoria.empty()) << descricao;
            EXPECT_EQ(f.DBText3->Caption(), categoria) << descricao;
            EXPECT_TRUE(f.DBText3->Visible()) << descricao;
            EXPECT_TRUE(layout::LaidOut(f)) << descricao;
            f.ModalResult = mrCancel;
            EXPECT_TRUE(f.ModalDone()) << descricao;
        });
    }
    // The document and complement numbers beside the note number, as the settings place them.
    for (int documento : {0, 1}) {
        SetConfig("DOCUMENTO_NOTA_ENTRADA", documento);
        SetConfig("VISUALIZA_NUMERO_COMPLEMENTO", 1);
        AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
            EXPECT_EQ(f.DBEdit25->Visible(), documento == 1);
            EXPECT_TRUE(f.DBEdit30->Visible());
            EXPECT_TRUE(layout::LaidOut(f)) << documento;
        });
    }
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(NotaDetalheTest, HeaderRulesOfTheShow) {
    // An energy bill of the same note: the company's defaults fill the empty connection columns.
    Db().Execute(
        "UPDATE DURNA_MAT.NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = 5 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", notas.at("origem A")}});
    Db().Execute("INSERT INTO DURNA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
                 "SEQUENCIAL_NOTA_ENTRADA,"
                 " VALOR) VALUES (DURNA_FIN.SQ_TITULO_PAGAR.NEXTVAL, 1, :N, 10)",
                 {{"N", notas.at("origem R")}});
    Abre();
    AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
        EXPECT_TRUE(f.DBEdit_ChaveAcessoNFe->Enabled()); // received electronic note
        EXPECT_TRUE(f.DBDateEdit3->Enabled());           // no title, no item that moved stock
        EXPECT_FALSE(f.pnlNotaEnergiaEletrica->Visible());
        EXPECT_FALSE(f.DBLookupComboBox1->Visible()); // not a freight category
        EXPECT_EQ(f.numero_antigo, janela->Q_Nota_Entrada->FieldByName("NOTA_ENTRADA")->AsInteger());
    });
    AbreNota("devolução de cliente", [&](TF_NotasEntradaDetalhe& f) {
        EXPECT_FALSE(f.DBEdit_ChaveAcessoNFe->Enabled()); // the company prints these notes
        EXPECT_EQ(f.v_devolucao, 1);
        EXPECT_FALSE(f.b_adiciona_outros_impostos->Enabled());
        EXPECT_FALSE(f.Adiciona5->Enabled());
    });
    AbreNota("origem R", [&](TF_NotasEntradaDetalhe& f) { EXPECT_FALSE(f.DBDateEdit3->Enabled()); });
    AbreNota("origem A", [&](TF_NotasEntradaDetalhe& f) {
        EXPECT_TRUE(f.pnlNotaEnergiaEletrica->Visible());
        EXPECT_EQ(janela->Q_Nota_Entrada->FieldByName("CODIGO_TIPO_LIGACAO")->AsString(), "01");
        EXPECT_EQ(janela->Q_Nota_Entrada->FieldByName("CODIGO_GRUPO_TENSAO")->AsString(), "07");
        ui->ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
    });
    AbreNota("frete", [&](TF_NotasEntradaDetalhe& f) {
        EXPECT_TRUE(f.DBLookupComboBox1->Visible());
        EXPECT_TRUE(f.PnlTransportadora->Visible()); // the freight modality only
        EXPECT_FALSE(f.DBEdit52->Visible());
        EXPECT_TRUE(f.DBLookupComboBox3->Visible());
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

} // namespace
