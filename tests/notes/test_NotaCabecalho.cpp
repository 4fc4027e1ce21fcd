// The note header's code fields, as a user types codes and leaves their edits.
#include <gtest/gtest.h>

#include "tests/notes/NotaDetalheFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

class NotaCabecalhoTest : public NotaDetalheTest {
public:
    using NotaDetalheTest::ui;

protected:
    // The main window searched again, so that it reads the header rows as the case left them.
    void Reabre() {
        if (janela)
            janela->Free();
        janela = nullptr;
        F_NotasEntrada = nullptr;
        Abre();
    }
    static db::TDataSet& Cabecalho(TF_NotasEntradaDetalhe& f) { return *f.DBEdit1->Field()->DataSet(); }
    static void Digita(TF_NotasEntradaDetalhe& f, TDBEdit& e, const char* texto) {
        Input::Type(e, texto);
        Input::Focus(*f.DBEdit4);
    }
};

TEST_F(NotaCabecalhoTest, HeaderExitsAsATable) {
    Db().Execute("UPDATE DURNA_GER.EMPENHO SET ATIVO = 0, TIPO_EMPENHO_FINANCEIRO = 0 WHERE CODIGO_EMPENHO = "
                 "'3.1.01'");
    Abre();
    struct Caso {
        const char* nome;
        std::function<TDBEdit*(TF_NotasEntradaDetalhe&)> edit;
        const char* texto;
        const char* mensagem; // nullptr: none
        std::function<void(TF_NotasEntradaDetalhe&)> confere;
    } casos[] = {
        {"unknown tax number", [](auto& f) { return f.DBEdit1; }, "99.999.999/9999-99", nullptr,
         [](auto& f) {
             EXPECT_TRUE(f.DBEdit1->Field()->DataSet()->FieldByName("CODIGO_FORNECEDOR")->IsNull());
             EXPECT_TRUE(f.DBEdit1->Field()->DataSet()->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->IsNull());
         }},
        {"inactive commitment", [](auto& f) { return f.DBEdit46; }, "3.1.01", "Empenho Desativado!!",
         [](auto& f) { EXPECT_EQ(f.ActiveControl(), f.DBEdit46); }},
        {"unknown commitment", [](auto& f) { return f.DBEdit46; }, "9.9.99", nullptr,
         [](auto& f) {
             EXPECT_TRUE(f.DBEdit46->Field()->DataSet()->FieldByName("DESCRICAO_EMPENHO")->IsNull());
         }},
        {"unknown cost object", [](auto& f) { return f.DBEdit47; }, "999", "Objeto de Custo não esta Ativo!!",
         [](auto& f) { EXPECT_EQ(f.ActiveControl(), f.DBEdit47); }},
        {"electricity model", [](auto& f) { return f.DBEdtModeloDocumento; }, "06", nullptr,
         [](auto& f) {
             EXPECT_TRUE(f.pnlNotaEnergiaEletrica->Visible());
             EXPECT_EQ(f.DBEdit1->Field()->DataSet()->FieldByName("CODIGO_TIPO_LIGACAO")->AsString(), "01");
         }},
        {"unknown model", [](auto& f) { return f.DBEdtModeloDocumento; }, "99",
         "Modelo do Documento inválido ou não cadastrado!",
         [](auto& f) {
             EXPECT_TRUE(f.DBEdit1->Field()->DataSet()->FieldByName("ID_MODELO_DOCUMENTO_EFD")->IsNull());
             EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1);
         }},
    };
    for (const Caso& c : casos) {
        AbreNota("origem M", [&](TF_NotasEntradaDetalhe& f) {
            if (c.mensagem)
                ui->ExpectMessage(c.mensagem);
            Input::Type(*c.edit(f), c.texto);
            Input::Focus(*f.DBEdit4);
            EXPECT_TRUE(ui->Done()) << c.nome << ": " << ui->Pending();
            c.confere(f);
            ui->ExpectMessage("Dados alterados", mrNo);
        });
    }
}

TEST_F(NotaCabecalhoTest, HeaderRulesAsATable) {
    Db().Execute("INSERT INTO DURNA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO,"
                 " ELETRONICO) VALUES (28, '28', 'Nota Fiscal de Gás', 0)");
    Db().Execute("INSERT INTO DURNA_FIS.MODALIDADE_FRETE_NFE VALUES (5, 'Outros')");
    struct Caso {
        const char* nome;
        const char* nota;
        std::vector<std::string> preparo; // statements run before the search; :N is the note
        std::function<void(NotaCabecalhoTest&, TF_NotasEntradaDetalhe&)> age;
    } casos[] = {
        {"one cost object locks it",
         "origem M",
         {"UPDATE DURNA.CONFIG_DURNA SET PLANO_CONTAS_UNIFICADO = 1"},
         [](auto&, auto& f) {
             Digita(f, *f.DBEdit46, "3.1.01");
             EXPECT_EQ(Cabecalho(f).FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 1);
             EXPECT_EQ(Cabecalho(f).FieldByName("DESCRICAO_OBJETO_CUSTO")->AsString(), "Frota própria");
             EXPECT_FALSE(f.SpeedButton7->Enabled());
             EXPECT_TRUE(f.DBEdit47->ReadOnly());
             // Several objects open it again; an account without cost centre clears and locks it.
             Digita(f, *f.DBEdit46, "3.1.02");
             EXPECT_TRUE(f.SpeedButton7->Enabled());
             EXPECT_FALSE(f.DBEdit47->ReadOnly());
             EXPECT_EQ(Cabecalho(f).FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 1);
             Digita(f, *f.DBEdit46, "3.1");
             EXPECT_TRUE(Cabecalho(f).FieldByName("CODIGO_OBJETO_CUSTO")->IsNull());
             EXPECT_FALSE(f.SpeedButton7->Enabled());
         }},
        {"model 28 fills only empty values, 55 zeroes them",
         "origem M",
         {},
         [](auto&, auto& f) {
             Cabecalho(f).FieldByName("CODIGO_TIPO_LIGACAO")->SetValue(Variant("02"));
             Cabecalho(f).FieldByName("CODIGO_GRUPO_TENSAO")->Clear();
             Digita(f, *f.DBEdtModeloDocumento, "28");
             EXPECT_TRUE(f.pnlNotaEnergiaEletrica->Visible());
             EXPECT_EQ(Cabecalho(f).FieldByName("CODIGO_TIPO_LIGACAO")->AsString(), "02");
             EXPECT_EQ(Cabecalho(f).FieldByName("CODIGO_GRUPO_TENSAO")->AsString(), "07");
             Digita(f, *f.DBEdtModeloDocumento, "55");
             EXPECT_FALSE(f.pnlNotaEnergiaEletrica->Visible());
             EXPECT_EQ(Cabecalho(f).FieldByName("CODIGO_TIPO_LIGACAO")->Value().AsInteger(-1), 0);
             EXPECT_EQ(Cabecalho(f).FieldByName("CODIGO_GRUPO_TENSAO")->Value().AsInteger(-1), 0);
         }},
        {"key open for a received electronic note",
         "origem M",
         {},
         [](auto&, auto& f) {
             Digita(f, *f.DBEdtModeloDocumento, "55");
             EXPECT_TRUE(f.DBEdit_ChaveAcessoNFe->Enabled());
             EXPECT_EQ(f.DBEdit_ChaveAcessoNFe->Color(), clWindow);
             Digita(f, *f.DBEdtModeloDocumento, "01");
             EXPECT_FALSE(f.DBEdit_ChaveAcessoNFe->Enabled());
             EXPECT_EQ(f.DBEdit_ChaveAcessoNFe->Color(), clMenu);
         }},
        {"key locked for a note the company prints",
         "origem M",
         {"UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA_DEVOLUCAO = 1"
          " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"},
         [](auto&, auto& f) {
             Digita(f, *f.DBEdtModeloDocumento, "55");
             EXPECT_EQ(Cabecalho(f).FieldByName("IMPRIME_NOTA")->AsInteger(), 1);
             EXPECT_FALSE(f.DBEdit_ChaveAcessoNFe->Enabled());
         }},
        {"entry date open without titles and stock",
         "origem M",
         {},
         [](auto&, auto& f) { EXPECT_TRUE(f.DBDateEdit3->Enabled()); }},
        {"entry date locked by a title",
         "origem M",
         {"INSERT INTO DURNA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR)"
          " VALUES (:N, 99001)"},
         [](auto&, auto& f) { EXPECT_FALSE(f.DBDateEdit3->Enabled()); }},
        {"entry date locked by a stock-moving item",
         "origem M",
         {"UPDATE DURNA_MAT.ITEM_ENTRADA SET SEQUENCIAL_MATERIAL = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = :N"},
         [](auto&, auto& f) { EXPECT_FALSE(f.DBDateEdit3->Enabled()); }},
        {"category without freight clears the destination state",
         "origem M",
         {"UPDATE DURNA_MAT.NOTA_ENTRADA SET UF_DESTINO = 'SP' WHERE SEQUENCIAL_NOTA_ENTRADA = :N"},
         [](auto&, auto& f) {
             Digita(f, *f.DBEdit28, "8");
             EXPECT_TRUE(f.DBLookupComboBox1->Visible());
             Cabecalho(f).FieldByName("UF_DESTINO")->SetValue(Variant("SP"));
             Digita(f, *f.DBEdit28, "1");
             EXPECT_FALSE(f.DBLookupComboBox1->Visible());
             EXPECT_TRUE(Cabecalho(f).FieldByName("UF_DESTINO")->IsNull());
         }},
        {"XML 3.10 offers the six old modalities",
         "origem M",
         {"UPDATE DURNA_VEN.PARAMETROS SET VERSAO_XML_NFE = '3.10'"},
         [](auto&, auto& f) {
             db::TDataSet* q = f.Q_ModalidadeFrete;
             EXPECT_EQ(q->RecordCount(), 6);
             EXPECT_TRUE(q->Locate("CODIGO", Variant("C"), {}));
             EXPECT_TRUE(q->Locate("CODIGO", Variant("F"), {}));
             EXPECT_FALSE(q->Locate("CODIGO", Variant("5"), {}));
         }},
        {"XML 4.00 offers every modality",
         "origem M",
         {},
         [](auto&, auto& f) {
             db::TDataSet* q = f.Q_ModalidadeFrete;
             EXPECT_EQ(q->RecordCount(), 7);
             EXPECT_TRUE(q->Locate("CODIGO", Variant("C"), {}));
             EXPECT_TRUE(q->Locate("CODIGO", Variant("F"), {}));
             EXPECT_TRUE(q->Locate("CODIGO", Variant("5"), {}));
         }},
        {"unknown stamp",
         "empresa do Paraguai",
         {"UPDATE DURNA.CONFIG_DURNA SET CODIGO_PAIS_EMPRESA = 5860"},
         [](auto& t, auto& f) {
             EXPECT_TRUE(f.PnlControleTimbrado->Visible());
             Cabecalho(f).FieldByName("NUMERO_TIMBRADO")->SetValue(Variant("000"));
             t.ui->ExpectMessage("Número Timbrado inválido ou não cadastrado! Por favor, verifique!");
             Input::Focus(*f.DBETimbrado);
             Input::Focus(*f.DBEdit4);
             EXPECT_TRUE(t.ui->Done()) << t.ui->Pending();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case's rows go away with it.
        Db().StartTransaction();
        for (const std::string& sql : c.preparo)
            Db().Execute(sql, sql.find(":N") != std::string::npos
                                  ? std::map<std::string, Variant>{{"N", Variant(notas.at(c.nota))}}
                                  : std::map<std::string, Variant>{});
        Reabre();
        AbreNota(c.nota, [&](TF_NotasEntradaDetalhe& f) {
            c.age(*this, f);
            Cabecalho(f).Cancel(); // nothing of the case is kept
        });
        janela->Free();
        janela = nullptr;
        F_NotasEntrada = nullptr;
        Db().Rollback();
    }
}

} // namespace
