// The sanitary certificate and transit guide: the page of each routine, the dialog's defaults and checks,
// and whole pages of the routines this build carries against their expected text, through the dialog's
// print and preview buttons and the manager's "Certificados" button.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "edoc/aux/CertificadoInspecaoRegras.h"
#include "edoc/aux/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/report/Report.h"
#include "platform/vcl/FormDump.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

using namespace vcl;
using print::TTextGeometry;

namespace {

// The NF-e and the outgoing invoice have different numbers on purpose: the dialog is given 7101
// and must find 5501 through the invoice's ID_NOTA_FISCAL, so mixing them up would show.
constexpr int kNfe = 7101;
constexpr int kNota = 5501;

// The path starts at the source tree, so the expected pages are found whatever the working
// directory is.
std::string Esperado(const std::string& nome) {
    return std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/" + nome;
}

// Read as binary, so line ends and control bytes reach the comparison as they were written. A file
// that does not exist gives an empty string, which then fails against the expected page.
std::string Le(const std::string& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// SetUp lays down one issued invoice with everything a page needs: company, parameters, products,
// customers, items and settings. A test changes just the part it is about, then goes through
// Dialogo, which runs its steps while the dialog is open and closes it afterwards.
class CertificadoTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        Db().Execute("INSERT INTO DURNA.USUARIO_PERMISSAO (USUARIO, FORM, ACAO)"
                     " VALUES ('NOTAS', 'F_REL_NOTA_AVULSA_CERTIFICADO_INSPECAO', 'PRINT')");
        Db().Execute(
            "UPDATE DURNA_FIS.EMPRESA SET CIDADE = 'Campo Grande', UF = 'MS', ENDERECO = 'Rodovia BR 163',"
            " NUMERO = 'km 4', NOME_FANTASIA = 'Frigorifico Alfa', SIF = '1234' WHERE CODIGO_EMPRESA = 1");
        // The UPDATE that follows would touch no row if company 1 had no parameters, and would
        // raise no error, so the row is made when it is missing.
        if (Value("SELECT COUNT(1) FROM DURNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1").AsInteger(0) == 0)
            Db().Execute("INSERT INTO DURNA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
        Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET SERIE_CERTIFICADO = 'B', GRAUS_CERTIFICADO = '-12',"
                     " VIAS_CERTIFICADO = 2, INFORMAR_NUMERO_SIF = 1 WHERE CODIGO_EMPRESA = 1");
        // Product 81 is edible and 82 is not. The guides whose page depends on this are tested by
        // setting both to the same value.
        for (const char* produto : {"81, 'P81', 'Carne bovina congelada', 'CAIXAS', 1",
                                    "82, 'P82', 'Sebo industrial', 'TAMBORES', 0"})
            Db().Execute(std::string("INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO,"
                                     " DESCRICAO_CERTIFICADO, ESPECIE_VOLUME, COMESTIVEL) VALUES (") +
                         produto + ")");
        // The customers live in different cities and states, so giving one item to 32 is enough to
        // mix both consignee and destination.
        for (const char* cliente : {"31, 'Açougue São José Ltda', 'Cuiabá', 'MT', 'Rua A', '10'",
                                    "32, 'Mercado Goiano S.A.', 'Goiânia', 'GO', 'Rua B', '20'"})
            Db().Execute(
                std::string("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF,"
                            " ENDERECO, NUMERO) VALUES (") +
                cliente + ")");
        // :N fills both the invoice number and its key. The status 'I' matters: with 'C' the
        // dialog finds no products to print.
        Db().Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO,"
                     " SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SITUACAO, CODIGO_CLIENTE)"
                     " VALUES (:N, 1, DATE '2026-03-16', :N, :ID, 'I', 31)",
                     {{"N", kNota}, {"ID", kNfe}});
        // Product 81 comes in two items, 100 and 20, which is 120 volumes and 2.400,50 in weight;
        // with product 82 the invoice has 130 and 2.550,75.
        Itens({{81, 100, 2000.5, 31}, {82, 10, 150.25, 31}, {81, 20, 400, 31}});
        SetConfig("IMPRIME_CERTIFICADO_INSPECAO", "ex_impressao_certificado_sanitario_tembir");
        // The spaces around the name are deliberate. The guide of PagesMatchTheirExpectedText is
        // printed with this setting, so the lookup has to ignore them.
        SetConfig("IMPRIME_GUIA_TRANSITO", " ex_impressao_guia_transito_quorvat ");
        SetConfig("CALCULO_FATURAMENTO", "METODO_M");
        // The printer port is a plain file, which lets a test read back what was printed, or see
        // that nothing was.
        SetConfig("PORTA_IMPRESSORA_CERTIFICADO", Dir() + "/certificado.txt");
    }

    struct Item {
        int produto;
        double quantidade, peso;
        int cliente;
    };
    // Replaces the items of the invoice instead of adding to them, so the keys can start at 1 on
    // each call. The customer belongs to the item, not only to the invoice, and this is how a page
    // gets several consignees.
    void Itens(std::initializer_list<Item> itens) {
        Db().Execute("DELETE FROM DURNA_MAT.ITEM_NOTA_SERVICO");
        int n = 0;
        for (const Item& i : itens)
            Db().Execute("INSERT INTO DURNA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
                         " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, DESCRICAO, UNIDADE, QUANTIDADE, PESO,"
                         " CODIGO_CLIENTE) VALUES (:I, :N, :P, 'Item', 'CX', :Q, :PESO, :C)",
                         {{"I", ++n},
                          {"N", kNota},
                          {"P", i.produto},
                          {"Q", i.quantidade},
                          {"PESO", i.peso},
                          {"C", i.cliente}});
    }

    // Shows the dialog for the NF-e; `work` fills it and presses its buttons.
    void Dialogo(const std::function<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao&)>& work) {
        // A new dialog is made for each call, so it reads the parameters as they are at that
        // moment.
        TFormRef<TF_Rel_Nota_Avulsa_Certificado_Inspecao> d(
            NewForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(Application));
        d->DefineNota({kNfe, 1, "Campo Grande", "Alfa Comercial Ltda"});
        // Has to be set before ShowModal, which does not return until the dialog closes: the work
        // runs inside that call, and the click on B_Sair ends it.
        ui->ExpectModal("F_Rel_Nota_Avulsa_Certificado_Inspecao", [&](TCustomForm&) {
            work(*d);
            Input::Click(*d->B_Sair);
        });
        d->ShowModal();
        // Fails if a message or window that was announced never came, so each ExpectMessage in a
        // test is also a check that the box was shown.
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }

    // Fills the fields of the load and chooses the document: 0 is the transit guide, 1 the
    // certificate. The time is a fraction of a day, so 14.5 / 24 is 14:30.
    static void Preenche(TF_Rel_Nota_Avulsa_Certificado_Inspecao& d, int tipo) {
        d.edHoraLacre->DateTime = 14.5 / 24;
        Input::Type(*d.edNumeroLacre, "L-778899");
        Input::Type(*d.edMeioTransporte, "carreta frigorifica");
        Input::Type(*d.edPlaca, "abc1d23");
        Input::Choose(*d.rgTipoDocumento, tipo);
    }
};

TEST(CertificadoGeometria, EachRoutineHasItsPage) {
    // The flag picks the family before the name is looked at: the Quorvat certificate's name asked
    // for as a guide gets the plain guide page of 44 by 136, not its own 64 by 160. A name that is
    // not known gets the family's default, 44 by 136 for a guide and 44 by 142 for a certificate.
    // Spaces around a name do not count, and being edible changes the Zintor guide from 44 by 136
    // to 63 by 140.
    const struct {
        bool guia;
        const char* rotina;
        bool comestivel;
        TTextGeometry g;
    } casos[] = {
        {true, "qualquer", false, {44, 136, 6, 17}},
        {true, "ex_impressao_guia_transito_vandrel_para", false, {51, 136, 6, 17}},
        {true, " ex_ImpressaoGuiaTransitoPessarimSinop ", false, {57, 155, 8, 20}},
        {true, "ex_impressao_guia_transito_sinop", false, {44, 136, 6, 20}},
        {true, "ex_impressao_guia_transito_quorvat", false, {64, 160, 8, 17}},
        {true, "ex_ImpressaoGuiaTransitoOstrune", false, {48, 133, 6, 17}},
        {true, "ex_impressao_guia_transito_grelvana", false, {64, 133, 8, 17}},
        {true, "ex_impressao_guia_transito_tembir_cassilandia", false, {48, 136, 6, 17}},
        {true, "ex_impressao_guia_transito_zintor_beef", true, {63, 140, 8, 17}},
        {true, "ex_impressao_guia_transito_zintor_beef", false, {44, 136, 6, 17}},
        {true, "ex_impressao_certificado_sanitario_quorvat", false, {44, 136, 6, 17}},
        {false, "", false, {44, 142, 6, 17}},
        {false, "ex_impressao_certificado_sanitario_calvedo", false, {51, 142, 6, 17}},
        {false, "ex_impressao_certificado_sanitario_matupa", false, {57, 155, 8, 20}},
        {false, "ex_impressao_certificado_sanitario_quorvat", false, {64, 160, 8, 17}},
        {false, "ex_ImpressaoCertificadoSanitarioOstrune", false, {48, 133, 6, 17}},
        {false, "ex_impressao_certificado_sanitario_zintor_beef", true, {44, 136, 6, 17}},
        {false, "ex_impressao_certificado_sanitario_belquia_alimentos", false, {48, 136, 6, 17}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(certificado::GeometriaImpressao(c.guia, c.rotina, c.comestivel), c.g) << c.rotina;
    // The answer goes by the routine's name: a guide can depend on the products while the
    // certificate of the same firm does not.
    EXPECT_TRUE(certificado::DependeDeComestivel("ex_impressao_guia_transito_belquia_alimentos"));
    EXPECT_FALSE(certificado::DependeDeComestivel("ex_impressao_certificado_sanitario_zintor_beef"));
}

// A routine is found by its configured name, with outer spaces ignored, and an unknown or empty
// name gives null. The Grelvana guide is in the page table above and still not found here: having
// a page size does not mean having a routine.
TEST(CertificadoGeometria, RoutinesComeOnlyFromTheRegistry) {
    ASSERT_NE(ProcuraRotinaCertificado(" ex_impressao_certificado_sanitario_tembir "), nullptr);
    EXPECT_EQ(ProcuraRotinaCertificado("ex_impressao_guia_transito_quorvat")->firma, std::string("QUORVAT"));
    for (const char* nome : {"", "Ex_F_NotasEntrada", "DBSync", "ex_impressao_guia_transito_grelvana"})
        EXPECT_EQ(ProcuraRotinaCertificado(nome), nullptr) << nome;
}

// The first dialog shows the values of the parameters, the second what stands in for them when
// they are null.
TEST_F(CertificadoTest, DefaultsAndTheSifFieldFollowTheCompany) {
    Dialogo([&](TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
        EXPECT_EQ(d.Caption(), "Parâmetros de Impressão do Certificado / Guia");
        EXPECT_EQ(d.edSerie->Text(), "B");
        EXPECT_EQ(d.edGrau1->Text() + " " + d.edGrau2->Text(), "-12 GRAUS");
        EXPECT_EQ(d.edVias->Text(), "2");
        EXPECT_TRUE(d.EdtSif->Visible());
        EXPECT_EQ(d.EdtSif->Text(), "1234");
        // The dialog was given just the NF-e, so this number shows that it looked up the invoice
        // itself.
        EXPECT_EQ(d.SequencialNotaSaida, kNota);
    });
    // With nulls the series becomes 1, the temperature 0 and the copies 3. With the flag at 0 the
    // SIF field and its label are hidden, and the field is left empty although the company has a
    // number.
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET INFORMAR_NUMERO_SIF = 0, SERIE_CERTIFICADO = NULL,"
                 " GRAUS_CERTIFICADO = NULL, VIAS_CERTIFICADO = NULL");
    Dialogo([&](TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
        EXPECT_FALSE(d.EdtSif->Visible());
        EXPECT_FALSE(d.LblSIF->Visible());
        EXPECT_EQ(d.EdtSif->Text(), "");
        EXPECT_EQ(d.edSerie->Text() + "/" + d.edGrau1->Text() + "/" + d.edVias->Text(), "1/0/3");
    });
}

TEST_F(CertificadoTest, ChecksStopBeforeAnythingIsPrinted) {
    const std::string saida = Dir() + "/certificado.txt";
    Dialogo([&](TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
        // Each message is announced before the click that brings it up. No document has been
        // chosen yet, so this is the first check to stop the print.
        ui->ExpectMessage(TextosCertificado::kTipo);
        Input::Click(*d.B_Imprime);
        Input::Choose(*d.rgTipoDocumento, 1);
        // The document is chosen now, so the run gets as far as the number of copies, where a
        // letter is refused.
        d.edVias->Text = "x";
        ui->ExpectMessage(TextosCertificado::kVias);
        Input::Click(*d.B_Imprime);
        // A valid count again, or the next clicks would stop at the copies and never reach the
        // routine.
        d.edVias->Text = "3";
        // An unknown routine: the document's own box.
        SetConfig("IMPRIME_CERTIFICADO_INSPECAO", "ex_impressao_certificado_sanitario_lusmarte");
        ui->ExpectMessage(TextosCertificado::kCertificado);
        Input::Click(*d.B_Imprime);
        // The chosen document decides which setting is read and which box is shown: the
        // certificate's setting is still the unknown one, but choosing 0 turns to the guide's, now
        // empty.
        SetConfig("IMPRIME_GUIA_TRANSITO", "");
        Input::Choose(*d.rgTipoDocumento, 0);
        ui->ExpectMessage(TextosCertificado::kGuia);
        Input::Click(*d.B_Imprime);
        // None of the refusals so far opened the printer.
        EXPECT_FALSE(d.Printer().IsOpen());
        // An invoice not issued has no products to print.
        Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET SITUACAO = 'C'");
        // The guide's setting is still empty here, yet the box is the one about products: they are
        // checked before the routine is reported as unknown.
        ui->ExpectMessage(TextosCertificado::kSemProdutos);
        Input::Click(*d.B_Imprime);
    });
    EXPECT_FALSE(std::ifstream(saida).good());
}

// Guides whose page follows the products: all inedible keeps 44 lines of 136 columns at 6 lines per inch,
// edible takes 63 of 140 at 8; the Sinop guide reads the second query text, with the product's SIF code.
TEST_F(CertificadoTest, TheGuidePageFollowsItsRoutineAndProducts) {
    // All products are made inedible first, since one edible product is already in the fixture's
    // items.
    Db().Execute("UPDATE DURNA_VEN.PRODUTO SET COMESTIVEL = 0");
    SetConfig("IMPRIME_GUIA_TRANSITO", "ex_impressao_guia_transito_zintor_beef");
    Dialogo([&](TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
        Preenche(d, 0);
        // The firm's own routine is not in this build: its box, on the page it would have had.
        ui->ExpectMessage(TextosCertificado::kGuia);
        Input::Click(*d.B_Imprime);
        // The dialog works this out from the invoice's products during the print, and the page
        // size follows from it.
        EXPECT_EQ(d.layout_comestivel, 0);
        EXPECT_EQ(d.Printer().Geometry(), (TTextGeometry{44, 136, 6, 17}));
        // The same dialog stays open: a second click reads the products again, so the page changes
        // from 44 lines to 63 without a new window. The change of setting below is picked up in
        // the same way.
        Db().Execute("UPDATE DURNA_VEN.PRODUTO SET COMESTIVEL = 1");
        ui->ExpectMessage(TextosCertificado::kGuia);
        Input::Click(*d.B_Imprime);
        EXPECT_EQ(d.Printer().Geometry(), (TTextGeometry{63, 140, 8, 17}));
        SetConfig("IMPRIME_GUIA_TRANSITO", certificado::kRotinaGuiaSinop);
        ui->ExpectMessage(TextosCertificado::kGuia);
        Input::Click(*d.B_Imprime);
        EXPECT_EQ(d.Printer().Geometry(), (TTextGeometry{44, 136, 6, 20}));
        // The product's code and the company's SIF number, joined by a slash: P81 and 1234.
        EXPECT_EQ(d.Q_Relatorio->FieldByName("CODIGO_PRODUTO_SIF")->AsString(), "P81/1234");
        // The second query text has no such column, which proves which one is open. FindField
        // returns null for a missing field, where FieldByName would raise an error.
        EXPECT_EQ(d.Q_Relatorio->FindField("DATA_EMISSAO"), nullptr);
    });
}

// Whole pages: the generic certificate in both billing methods, with and without the company's data, and
// the firm's guide with two customers in two cities (consignee and destination "DIVERSOS").
TEST_F(CertificadoTest, PagesMatchTheirExpectedText) {
    // The method, the company data and the customers are what vary. The guide uses the routine set
    // in SetUp, and so does the certificate.
    const struct {
        const char* arquivo;
        int tipo;
        const char* metodo;
        int dados;
        bool diversos;
    } casos[] = {
        {"certificado-44x142.txt", 1, "METODO_M", 0, false},
        {"certificado-metodo-c-44x142.txt", 1, "METODO_C", 1, false},
        {"guia-diversos-64x160.txt", 0, "METODO_M", 0, true},
    };
    // The items are replaced only for a row with mixed customers and are not put back, so that row
    // stands last; one added after it would print its two items.
    for (const auto& c : casos) {
        SetConfig("CALCULO_FATURAMENTO", c.metodo);
        Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = :D", {{"D", c.dados}});
        if (c.diversos)
            Itens({{81, 100, 2000.5, 31}, {82, 10, 150.25, 32}});
        const std::string saida = Dir() + "/certificado.txt";
        // The page of the case before is removed, so a print that wrote nothing cannot pass on old
        // text.
        std::remove(saida.c_str());
        Dialogo([&](TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
            Preenche(d, c.tipo);
            // Two lines of remarks, so the pages also cover a text that breaks in the middle.
            d.Memo1->Text = "Manter sob refrigeracao\r\nate -12 graus";
            Input::Click(*d.B_Imprime);
            EXPECT_EQ(d.ImprimeDiversos, c.diversos) << c.arquivo;
        });
        // Compared after the dialog has closed and its printer is done with the file.
        auto m = MatchDump(Le(saida), Esperado(c.arquivo));
        EXPECT_TRUE(m.Ok) << c.arquivo << ": " << m.Message;
    }
}

// The totals blocks of the other layouts, each on its own page: the firm's compact guide, the Cassilandia
// guide with its two-digit year, the Lusmarte guide with the plant's number, and the Quorvat certificate.
TEST_F(CertificadoTest, EachLayoutPrintsItsTotalsAtItsPlaces) {
    // Each row names the setting it writes as well as the routine, because guides and certificates
    // are configured apart. The Lusmarte guide prints here, while a Lusmarte certificate is the
    // unknown routine of the checks test.
    const struct {
        const char* arquivo;
        const char* configuracao;
        const char* rotina;
        int tipo;
        const char* metodo;
        int dados;
        bool diversos;
        print::TTextGeometry pagina;
    } casos[] = {
        {"guia-tembir-44x136.txt",
         "IMPRIME_GUIA_TRANSITO",
         "ex_impressao_guia_transito_tembir",
         0,
         "METODO_M",
         0,
         false,
         {44, 136, 6, 17}},
        {"guia-tembir-metodo-c-44x136.txt",
         "IMPRIME_GUIA_TRANSITO",
         "ex_impressao_guia_transito_tembir",
         0,
         "METODO_C",
         1,
         true,
         {44, 136, 6, 17}},
        {"guia-cassilandia-48x136.txt",
         "IMPRIME_GUIA_TRANSITO",
         "ex_impressao_guia_transito_tembir_cassilandia",
         0,
         "METODO_M",
         0,
         true,
         {48, 136, 6, 17}},
        {"guia-lusmarte-51x136.txt",
         "IMPRIME_GUIA_TRANSITO",
         "ex_impressao_guia_transito_lusmarte",
         0,
         "METODO_M",
         1,
         false,
         {51, 136, 6, 17}},
        {"certificado-quorvat-64x160.txt",
         "IMPRIME_CERTIFICADO_INSPECAO",
         "ex_impressao_certificado_sanitario_quorvat",
         1,
         "METODO_M",
         0,
         false,
         {64, 160, 8, 17}},
    };
    for (const auto& c : casos) {
        SetConfig(c.configuracao, c.rotina);
        SetConfig("CALCULO_FATURAMENTO", c.metodo);
        Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = :D", {{"D", c.dados}});
        // The items are written for both kinds of row, so here, unlike in the test above, the
        // order of the rows does not matter.
        if (c.diversos)
            Itens({{81, 100, 2000.5, 31}, {82, 10, 150.25, 32}});
        else
            Itens({{81, 100, 2000.5, 31}, {82, 10, 150.25, 31}, {81, 20, 400, 31}});
        const std::string saida = Dir() + "/certificado.txt";
        std::remove(saida.c_str());
        Dialogo([&](TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
            Preenche(d, c.tipo);
            d.Memo1->Text = "Manter sob refrigeracao";
            Input::Click(*d.B_Imprime);
            // Checked apart from the text, since the line and character pitch cannot be seen by
            // comparing lines.
            EXPECT_EQ(d.Printer().Geometry(), c.pagina) << c.arquivo;
            EXPECT_EQ(d.ImprimeDiversos, c.diversos) << c.arquivo;
        });
        auto m = MatchDump(Le(saida), Esperado(c.arquivo));
        EXPECT_TRUE(m.Ok) << c.arquivo << ": " << m.Message;
    }
}

TEST_F(CertificadoTest, ThePreviewShowsTheSameLines) {
    std::vector<report::TPreparedReport> mostrados;
    // Takes the place of the real preview and keeps a copy of the report, which is looked at after
    // the dialog has gone.
    report::SetPrintHandler([&](const report::TPreparedReport& r, const report::TPrintTarget& alvo) {
        EXPECT_TRUE(alvo.Preview);
        mostrados.push_back(r);
    });
    std::string plano;
    Dialogo([&](TF_Rel_Nota_Avulsa_Certificado_Inspecao& d) {
        Preenche(d, 1);
        Input::Click(*d.B_Visualiza);
        // Read while the dialog is still open, because the printer belongs to it.
        plano = d.Printer().PlainPage(0);
    });
    // The handler refers to a local list, so it is taken away before the test ends. It comes
    // before the ASSERT, which leaves the test at once when it fails and would skip this.
    report::SetPrintHandler({});
    // An ASSERT, not an EXPECT: the lines below read the first report and must not run without
    // one.
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].Title, TextosCertificado::kPreview);
    std::string linhas;
    for (const std::string& t : mostrados[0].Pages[0].Texts())
        linhas += t + "\n";
    // The preview places texts and has none for a blank line, while the plain page keeps its blank
    // lines; they are dropped here so that both sides can be compared in order.
    std::string naoVazias;
    std::istringstream in(plano);
    for (std::string l; std::getline(in, l);)
        if (!l.empty())
            naoVazias += l + "\n";
    EXPECT_EQ(linhas, naoVazias);
    // A preview must not write to the printer port.
    EXPECT_FALSE(std::ifstream(Dir() + "/certificado.txt").good());
}

// The manager's button opens the dialog once for each selected authorised stand-alone NF-e.
TEST_F(CertificadoTest, TheManagerOpensTheDialogForTheNote) {
    UsaServidor();
    // The other tests get by with the invoice alone; the manager lists NF-e, so the note itself
    // has to exist, authorised and of origin 'A'.
    nfeteste::AdicionaNota(Db(), {.id = kNfe, .itens = 1});
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', ORIGEM = 'A' WHERE ID_NOTA_FISCAL = :ID",
                 {{"ID", kNfe}});
    int abertos = 0;
    Abre(1, kNfe, [&](TF_eDocBase& f) {
        EXPECT_TRUE(f.BtnCertificados->Visible());
        ui->ExpectModal("F_Rel_Nota_Avulsa_Certificado_Inspecao", [&](TCustomForm& janela) {
            // The cast to a reference throws if another form was opened, so a wrong window cannot
            // pass unnoticed.
            auto& d = dynamic_cast<TF_Rel_Nota_Avulsa_Certificado_Inspecao&>(janela);
            // The manager hands over the note, and the dialog must arrive at the same invoice as
            // when a test opens it directly.
            EXPECT_EQ(d.SequencialNotaSaida, kNota);
            ++abertos;
            Input::Click(*d.B_Sair);
        });
        Input::Click(*f.BtnCertificados);
    });
    // One note was selected, so exactly one dialog must have opened.
    EXPECT_EQ(abertos, 1);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

} // namespace
