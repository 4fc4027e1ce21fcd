// Every statement of the note form runs on a fresh host database.
#include <gtest/gtest.h>

#include "notes/NotasEntradaDetalheSQL.h"
#include "tests/support/HostDbFixture.h"

namespace {

class DetalheSQLTest : public HostDbFixture {};

TEST_F(DetalheSQLTest, EveryStatementRuns) {
    namespace S = NotasEntradaDetalheSQL;
    const char* const statements[] = {S::Item_Entrada,
                                      S::ItemNotaServico,
                                      S::ItemEspecieNota,
                                      S::Item_Devolucao,
                                      S::ItemNFe,
                                      S::Grid_Tributacao,
                                      S::Outra_Tributacao,
                                      S::Frete_Nota,
                                      S::DistribuicaoCusto,
                                      S::Total_Custo,
                                      S::validaAlteracaoDistribuicao,
                                      S::Ordem_Compra_Entregue,
                                      S::Titulo_Pagar,
                                      S::Vencimentos_Nota,
                                      S::Compra,
                                      S::NotaRef,
                                      S::Parametros,
                                      S::UF,
                                      S::ModalidadeFrete,
                                      S::TipoLigacao,
                                      S::GrupoTensao,
                                      S::ContaContabil,
                                      S::Empenho,
                                      S::CategoriaPermitida,
                                      S::CategoriaPaginas,
                                      S::CategoriaDestino,
                                      S::UsuarioAutorizado,
                                      S::ParametroMateriais,
                                      S::ItemMovimentouEstoque};
    SetConfig("INICIO_REFORMA_TRIBUTARIA", "01/01/2020");
    for (const char* sql : statements) {
        try {
            auto st = Db().Prepare(sql);
            for (const std::string& p : st->ParamNames())
                st->Bind(p, p == "VERSAO_XML_NFE" ? rtl::Variant("4.00") : rtl::Variant(1));
            while (st->Step()) {
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << "\n" << sql;
        }
    }
    // The states list has its empty entry first.
    auto uf = Db().Prepare(S::UF);
    ASSERT_TRUE(uf->Step());
    EXPECT_TRUE(uf->Value(0).IsNull());
}

} // namespace
