// The NFS-e consult addresses with the values they take checked, and the readers of the server's answers:
// the RPS and series an "already exists" error names, a consult that finds nothing, and a consult line read
// into a result.
#include <gtest/gtest.h>

#include "edoc/nfse/U_ConsultasNFSe.h"
#include "edoc/nfse/U_RetornoNFSe.h"

namespace {

struct CasoJaExisteNFSe {
    const char* linha;
    bool acha;
    const char* rps;
    const char* serie;
};

TEST(ConsultasNFSe, TheRpsAndSeriesOfAnAlreadyExistsError) {
    const CasoJaExisteNFSe casos[] = {
        {"EXCEPTION,EspdManNFSeJaExiste,O rps(123) com série(A1) já existe", true, "123", "A1"},
        {"Erro: série(2) do rps( 77 ) duplicado", true, "77", "2"},
        {"rps(5) serie(1)", true, "5", "1"},
        {"rps(5) sem série", false, "", ""},
        {"rps(5 série(1", false, "", ""},
        {"nada", false, "", ""},
    };
    for (const CasoJaExisteNFSe& c : casos) {
        SCOPED_TRACE(c.linha);
        std::string rps, serie;
        EXPECT_EQ(rpsDoErroJaExiste(c.linha, rps, serie), c.acha);
        EXPECT_EQ(rps, c.rps);
        EXPECT_EQ(serie, c.serie);
    }
    EXPECT_TRUE(erroNFSeJaExiste("EXCEPTION,espdmannfsejaexiste,..."));
    EXPECT_FALSE(erroNFSeJaExiste("123,45,OK"));
}

TEST(ConsultasNFSe, FoundUnlessTheAnswerSaysNone) {
    EXPECT_TRUE(nfseLocalizada("99,1234,,AUTORIZADA"));
    EXPECT_FALSE(nfseLocalizada("Nenhum registro encontrado"));
    EXPECT_FALSE(nfseLocalizada(""
                                "NENHUM"));
}

TEST(ConsultasNFSe, AddressesCarryOnlyCheckedValues) {
    EXPECT_EQ(consultaNFSePorRps("12111222000130", "123", "A1"),
              "/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,"
              "dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc&Visao=TspdNFSe&Filtro=cnpj=12111222000130"
              "+and+nrps=123+and+serie=A1");
    EXPECT_NE(consultaNFSePorHandle("H42").find("&visao=TspdNFSe&Filtro=handle=H42"), std::string::npos);
    EXPECT_NE(consultaNFSePorIntegracao("987").find("&visao=TspdNFSe&Filtro=idintegracao=987"),
              std::string::npos);
    EXPECT_EQ(consultaHandleNFSe("12111222000130", "987"),
              "/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=12111222000130"
              "+and+idintegracao=987");
    const char* ruins[] = {"", "1 or 1=1", "12&x=1", "../a", "1+and+situacao=A"};
    for (const char* r : ruins) {
        SCOPED_TRACE(r);
        EXPECT_THROW(consultaNFSePorHandle(r), std::exception);
        EXPECT_THROW(consultaNFSePorIntegracao(r), std::exception);
        EXPECT_THROW(consultaNFSePorRps("12111222000130", r, "1"), std::exception);
        EXPECT_THROW(consultaNFSePorRps("12111222000130", "1", r), std::exception);
        EXPECT_THROW(consultaHandleNFSe(r, "1"), std::exception);
    }
}

struct CasoRetornoNFSe {
    const char* linha;
    const char* situacao;
    double id;
    const char* descricao;
};

// The NFS-e field order (no status code between the id and the reason); the server's situation as a letter,
// registered or pending back to typing, and the situation as the description when the reason is empty.
TEST(ConsultasNFSe, AConsultLineReadInTheNFSeFieldOrder) {
    const CasoRetornoNFSe casos[] = {
        {"NF123|41|Autorizada com sucesso|AUTORIZADA|1|a@b.com||15/03/2026|7001|900|", "A", 41,
         "Autorizada com sucesso"},
        {"|42||CANCELADA|0|||15/03/2026|7002|900|CANC9", "C", 42, "CANCELADA"},
        {"|43|Aguardando prefeitura|REGISTRADA|0|||||900|", "D", 43, "Aguardando prefeitura"},
        {"|44||Pendente|0|||||900|", "D", 44, "Pendente"},
        {"|45|Erro no tomador|REJEITADA|0|||||900|", "D", 45, "Erro no tomador"},
        {"|||", "", 0, ""},
    };
    for (const CasoRetornoNFSe& c : casos) {
        SCOPED_TRACE(c.linha);
        const TRetornoManager r = interpretarRetornoNFSe(c.linha, "|");
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(r.id_documento, c.id);
        EXPECT_EQ(r.descricaoRetorno, c.descricao);
    }
    const TRetornoManager a = interpretarRetornoNFSe(casos[0].linha, "|");
    EXPECT_EQ(a.protocolo, "NF123");
    EXPECT_EQ(a.dataAutorizacao, "15/03/2026");
    EXPECT_EQ(a.numero_documento, "7001");
    EXPECT_EQ(a.serie_documento, "900");
    EXPECT_EQ(interpretarRetornoNFSe(casos[1].linha, "|").protocoloCancelamento, "CANC9");
    // An id that is no note's key is refused rather than recorded on another note.
    EXPECT_THROW(interpretarRetornoNFSe("|12a|x|AUTORIZADA", "|"), rtl::Exception);
}

} // namespace
