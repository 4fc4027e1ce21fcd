// The note form's page and panel rules, one case per kind of note.
#include <gtest/gtest.h>

#include "notes/NoteFormPages.h"

namespace {

TCategoriaPaginas Estoque() {
    TCategoriaPaginas c;
    c.estoque = 1;
    c.livro_fiscal = 1;
    return c;
}

// The pages a show leaves before the rules run: supply page, "Dados" panels as they were.
TPaginasNota Antes() {
    TPaginasNota p;
    p.TabSheet2 = true;
    p.pnlEmpenho = true;
    return p;
}

struct CasoPaginas {
    const char* nome;
    TNotaPaginas nota;
    std::optional<TCategoriaPaginas> categoria;
    // Expected: item pages 2, 4, 7, 8, 10; taxes; complement group; transport panel; carrier; transport
    // modality; freight modality; editable; complement panel; client party.
    std::string esperado;
};

std::string Resumo(const TPaginasNota& p) {
    auto b = [](bool v) { return v ? '1' : '0'; };
    std::string s;
    for (bool v : {p.TabSheet2, p.TabSheet4, p.TabSheet7, p.TabSheet8, p.TabSheet10})
        s += b(v);
    s += ' ';
    s += b(p.TabSheet3);
    s += ' ';
    for (bool v : {p.GroupBox2, p.PnlTransportadora, p.Transportadora, p.ModalidadeTransporte,
                   p.ModalidadeFrete, p.TransporteEditavel, p.PnlComplemento})
        s += b(v);
    s += ' ';
    s += b(p.ParteCliente);
    return s;
}

TEST(MostraFoldersTest, PagesByOriginAndCategory) {
    TCategoriaPaginas servicos = Estoque();
    servicos.servicos = 1;
    TCategoriaPaginas frete = Estoque();
    frete.estoque = 0;
    frete.frete = 1;
    TCategoriaPaginas importacao = Estoque();
    importacao.importacao = 1;
    TCategoriaPaginas reg88 = Estoque();
    reg88.registro_88_grf = 1;
    TCategoriaPaginas semEstoque = Estoque();
    semEstoque.estoque = 0;
    TCategoriaPaginas semLivros = Estoque();
    semLivros.livro_fiscal = 0;
    TCategoriaPaginas devolucaoCat = Estoque();
    devolucaoCat.devolucao = 1;

    const CasoPaginas casos[] = {
        {"return", {"M", "DEVOLUCAO", 0, true}, Estoque(), "01000 1 0000000 1"},
        {"return with services", {"M", "DEVOLUCAO", 0, true}, servicos, "01001 1 0000000 1"},
        {"livestock automatic", {"F", "", 1, true}, Estoque(), "00010 1 1110100 0"},
        {"livestock typed", {"E", "", 0, true}, Estoque(), "00100 1 1110100 0"},
        {"services", {"M", "", 0, true}, servicos, "00001 1 0000000 0"},
        {"freight only", {"M", "", 0, true}, frete, "00001 1 1100100 0"},
        {"import", {"M", "", 0, true}, importacao, "10000 1 1111111 0"},
        {"register 88, origin M", {"M", "", 0, true}, reg88, "10000 1 1111111 0"},
        {"register 88, origin A", {"A", "", 0, true}, reg88, "10000 1 0000000 0"},
        {"no stock", {"M", "", 0, true}, semEstoque, "00000 1 0000000 0"},
        {"no books nor debits", {"M", "", 0, true}, semLivros, "10000 0 0000000 0"},
        {"client category", {"M", "", 0, true}, devolucaoCat, "10000 1 0000000 1"},
    };
    for (const CasoPaginas& c : casos) {
        const TPaginasNota p = MostraFoldersRegras(Antes(), c.nota, c.categoria);
        EXPECT_EQ(Resumo(p), c.esperado) << c.nome;
        EXPECT_FALSE(p.TabSheet5) << c.nome;
        EXPECT_EQ(p.OrdemCompraGado, std::string(c.nome) == "register 88, origin M") << c.nome;
        EXPECT_EQ(p.ImprimeNota, std::optional<int>(0)) << c.nome;
    }
}

TEST(MostraFoldersTest, TaxGroupsFollowBooksAndDebits) {
    TCategoriaPaginas debitos = Estoque();
    debitos.livro_fiscal = 0;
    debitos.conta_debito = 1;
    TPaginasNota p = MostraFoldersRegras(Antes(), {"M", "", 0, true}, debitos);
    EXPECT_TRUE(p.TabSheet3);
    EXPECT_FALSE(p.GrIcmsIpi);
    EXPECT_TRUE(p.GrOutrosImpostos);
    EXPECT_TRUE(p.GrOutrosImpostosCliente);

    TCategoriaPaginas ambos = debitos;
    ambos.livro_fiscal = 1;
    p = MostraFoldersRegras(Antes(), {"M", "", 0, true}, ambos);
    EXPECT_TRUE(p.GrIcmsIpi);
    EXPECT_TRUE(p.GrIcmsIpiAlto);
    EXPECT_TRUE(p.GrOutrosImpostos);

    // Books only, origin M: no other taxes and the ICMS group keeps its height.
    p = MostraFoldersRegras(Antes(), {"M", "", 0, true}, Estoque());
    EXPECT_TRUE(p.GrIcmsIpi);
    EXPECT_FALSE(p.GrIcmsIpiAlto);
    EXPECT_FALSE(p.GrOutrosImpostos);
    // Livestock: the other taxes show as well.
    p = MostraFoldersRegras(Antes(), {"F", "", 1, true}, Estoque());
    EXPECT_TRUE(p.GrIcmsIpiAlto);
    EXPECT_TRUE(p.GrOutrosImpostos);
}

TEST(MostraFoldersTest, ClearsTransportOnlyWhileEditingAndHidesTheCommitmentPerItem) {
    TCategoriaPaginas c = Estoque();
    c.objeto_custo_item_nota_entrada = 1;
    c.imprime_nota_devolucao = 1;
    TPaginasNota p = MostraFoldersRegras(Antes(), {"M", "", 0, true, true}, c);
    EXPECT_TRUE(p.LimpaTransporte);
    EXPECT_FALSE(p.pnlEmpenho);
    EXPECT_EQ(p.ImprimeNota, std::optional<int>(1));

    p = MostraFoldersRegras(Antes(), {"M", "", 0, false, false}, c);
    EXPECT_FALSE(p.LimpaTransporte);
    EXPECT_TRUE(p.pnlEmpenho);
    EXPECT_FALSE(p.ImprimeNota);
}

TEST(MostraFoldersTest, AMissingCategoryKeepsThePreviousPages) {
    TPaginasNota antes = MostraFoldersRegras(Antes(), {"F", "", 1, true}, Estoque());
    const TPaginasNota p = MostraFoldersRegras(antes, {"M", "", 0, true}, std::nullopt);
    EXPECT_TRUE(p.SemCategoria);
    EXPECT_TRUE(p.TabSheet8);
    EXPECT_FALSE(p.TabSheet2);
    EXPECT_TRUE(p.TabSheet3);
    EXPECT_EQ(p.TransporteEditavel, antes.TransporteEditavel);
    // Only the first step runs.
    EXPECT_FALSE(p.GroupBox2);
    EXPECT_FALSE(p.PnlTransportadora);
}

} // namespace
