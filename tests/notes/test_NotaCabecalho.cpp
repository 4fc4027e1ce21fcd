// The note header's code fields, as a user types codes and leaves their edits.
#include <gtest/gtest.h>

#include "tests/notes/NotaDetalheFixture.h"

using namespace vcl;
using rtl::Variant;

namespace {

class NotaCabecalhoTest : public NotaDetalheTest {};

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

} // namespace
