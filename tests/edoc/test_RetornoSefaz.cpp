// The tax authority's returns read into the result records, and the status maps.
#include <gtest/gtest.h>

#include "edoc/returns/U_RetornoSefaz.h"
#include "platform/rtl/SysUtils.h"

namespace {

const std::string kChave = "35260112345678000195550010000001231000001234";
const std::string kNs = " xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

std::string Prot(const std::string& cStat, const std::string& nProt = "135260000000001") {
    return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>" + kChave +
           "</chNFe><dhRecbto>2026-01-15T10:11:12-03:00</dhRecbto><nProt>" + nProt + "</nProt><cStat>" +
           cStat + "</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
}

TEST(RetornoConsulta, CancelledNoteSkipsTheAuthorisationAndTakesTheEvent) {
    const std::string xml =
        "<retConsSitNFe" + kNs + "><cStat>101</cStat><xMotivo>Cancelamento homologado</xMotivo><chNFe>" +
        kChave + "</chNFe><dhRecbto>2026-01-16T08:00:00-03:00</dhRecbto>" + Prot("100") +
        "<procEventoNFe><evento/><retEvento><infEvento><tpEvento>110111</tpEvento><chNFe>" + kChave +
        "</chNFe><nProt>135260000000099</nProt><dhRegEvento>2026-01-17T09:30:00-03:00"
        "</dhRegEvento></infEvento></retEvento></procEventoNFe></retConsSitNFe>";
    const TRetornoManager r = lerRetornoConsulta(xml);
    EXPECT_EQ(r.situacao, "101");
    EXPECT_EQ(r.protocolo, "");
    EXPECT_EQ(r.dataAutorizacao, "16/01/2026 08:00:00");
    EXPECT_EQ(r.protocoloCancelamento, "135260000000099");
    EXPECT_EQ(r.dataCancelamento, "17/01/2026 09:30:00");
    EXPECT_EQ(r.chaveAcesso, kChave);
    ASSERT_TRUE(r.XML);
    EXPECT_EQ(r.XML->Text(), xml + "\n");
}

TEST(RetornoConsulta, AuthorisedNoteTakesTheProtocolGroup) {
    const TRetornoManager r =
        lerRetornoConsulta("<retConsSitNFe" + kNs + "><cStat>100</cStat>" + Prot("100") + "</retConsSitNFe>");
    EXPECT_EQ(r.situacao, "100");
    EXPECT_EQ(r.protocolo, "135260000000001");
    EXPECT_EQ(r.dataAutorizacao, "15/01/2026 10:11:12");
    EXPECT_EQ(r.descricaoSituacao, "Autorizado o uso da NF-e");
}

TEST(RetornoConsulta, AnEventWithoutItsTypeFails) {
    EXPECT_THROW(
        lerRetornoConsulta("<r><cStat>101</cStat><procEventoNFe><retEvento><infEvento><nProt>1</nProt>"
                           "</infEvento></retEvento></procEventoNFe></r>"),
        rtl::Exception);
}

TEST(RetornoConsulta, MdfeClosingEvent) {
    const TRetornoManager r = lerRetornoConsulta(
        "<retConsSitMDFe><cStat>132</cStat><procEventoMDFe><retEventoMDFe><infEvento><tpEvento>110112</"
        "tpEvento>"
        "<chMDFe>K</chMDFe><nProt>9</nProt><dhRegEvento>2026-02-01T01:02:03</dhRegEvento></infEvento>"
        "</retEventoMDFe></procEventoMDFe></retConsSitMDFe>");
    EXPECT_EQ(r.protocoloEncerramento, "9");
    EXPECT_EQ(r.dataEncerramento, "01/02/2026 01:02:03");
    EXPECT_EQ(r.chaveAcesso, "K");
}

TEST(RetornoEnvio, SynchronousAndAsynchronousSends) {
    TRetornoManager s =
        lerRetornoEnvio("<retEnviNFe" + kNs + "><cStat>104</cStat><xMotivo>Lote processado</xMotivo>" +
                        Prot("100") + "</retEnviNFe>");
    EXPECT_EQ(s.situacao, "100");
    EXPECT_EQ(s.recibo, "135260000000001"); // no receipt: the protocol stands for it
    EXPECT_EQ(s.chaveAcesso, kChave);
    TRetornoManager a =
        lerRetornoEnvio("<retEnviNFe><cStat>103</cStat><xMotivo>Lote recebido</xMotivo>"
                        "<infRec><nRec>351000000000001</nRec><tMed>1</tMed></infRec></retEnviNFe>");
    EXPECT_EQ(a.situacao, "103");
    EXPECT_EQ(a.recibo, "351000000000001");
    EXPECT_EQ(a.descricaoSituacao, "Lote recebido");
    // a child after protNFe puts the root's values back
    TRetornoManager t = lerRetornoEnvio("<retEnviNFe><cStat>104</cStat><xMotivo>Lote processado</xMotivo>" +
                                        Prot("100") + "<extra/></retEnviNFe>");
    EXPECT_EQ(t.situacao, "104");
    EXPECT_THROW(lerRetornoEnvio("<retEnviNFe><xMotivo>x</xMotivo></retEnviNFe>"), rtl::Exception);
}

TEST(RetornoRecibo, TheArrayHoldsTheAskedNumberAndGrows) {
    const std::string duas = "<retConsReciNFe><nRec>1</nRec><cStat>104</cStat><xMotivo>ok</xMotivo>"
                             "<dhRecbto>2026-01-15T10:11:12</dhRecbto>" +
                             Prot("100", "1") + Prot("110", "2") + "</retConsReciNFe>";
    TRetornoRecibo r = lerRetornoRecibo(duas, 3);
    ASSERT_EQ(r.protNFe.size(), 3u);
    EXPECT_EQ(r.protNFe[0].protocolo, "1");
    EXPECT_EQ(r.protNFe[1].situacao, "110");
    EXPECT_EQ(r.protNFe[2].protocolo, "");
    EXPECT_FALSE(r.protNFe[2].XML);
    EXPECT_TRUE(r.protNFe[1].XML);
    EXPECT_EQ(r.dhRecbto, "15/01/2026 10:11:12");
    EXPECT_EQ(r.cUF, "");
    TRetornoRecibo g = lerRetornoRecibo(duas, 1);
    ASSERT_EQ(g.protNFe.size(), 2u);
    EXPECT_EQ(g.protNFe[1].protocolo, "2");
}

TEST(RetornoEventos, EventsAreCountedAndGrow) {
    const std::string ev = "<procEventoNFe><retEvento><infEvento><tpEvento>110110</tpEvento><nProt>7</nProt>"
                           "<cStat>135</cStat><xMotivo>Evento registrado</xMotivo>"
                           "<dhRegEvento>2026-03-04T05:06:07-03:00</dhRegEvento></infEvento></retEvento>"
                           "</procEventoNFe>";
    TRetEventos r =
        lerRetornoProcEvento("<retConsSitNFe><cStat>100</cStat>" + ev +
                             "<retEvento><infEvento><tpEvento>110111</tpEvento></infEvento></retEvento>"
                             "</retConsSitNFe>");
    ASSERT_EQ(r.Eventos.size(), 2u);
    EXPECT_EQ(r.Eventos[0].evento, "Carta de Correção");
    EXPECT_EQ(r.Eventos[0].data, "04/03/2026 05:06:07");
    EXPECT_EQ(r.Eventos[1].evento, "Cancelamento");
    EXPECT_TRUE(r.Xml);
    try {
        lerRetornoProcEvento("<r><cStat>656</cStat>" + ev + "</r>");
        FAIL();
    } catch (const rtl::Exception& E) {
        EXPECT_EQ(E.Message, "656 - Consumo Indevido");
    }
}

TEST(RetornoCancelamento, NFeEventAndCTeEvent) {
    TRetornoManager n = lerRetornoEventoCancelamento(
        "<retEnvEvento><retEnvEvento><retEvento><infEvento><chNFe>K</chNFe><cStat>135</cStat><xMotivo>Evento "
        "registrado</xMotivo><xEvento>Cancelamento</xEvento><nProt>5</nProt></infEvento></retEvento>"
        "</retEnvEvento></retEnvEvento>");
    EXPECT_EQ(n.codigoRetorno, "135");
    EXPECT_EQ(n.descricaoRetorno, "Evento registrado. Cancelamento");
    EXPECT_EQ(n.protocoloCancelamento, "5");
    TRetornoManager c = lerRetornoEventoCancelamento(
        "<retEventoCTe><infEvento><chCTe>C</chCTe><cStat>135</cStat><xMotivo>ok</xMotivo></infEvento>"
        "</retEventoCTe>");
    EXPECT_EQ(c.chaveAcesso, "C");
    EXPECT_EQ(c.situacao, "135");
    TRetornoManager d =
        lerRetornoEventoCancelamento("<r><retEvento><infEvento><cStat>573</cStat><xMotivo>Duplicidade</"
                                     "xMotivo></infEvento></retEvento></r>");
    EXPECT_EQ(d.descricaoRetorno, "Duplicidade");
}

TEST(RetornoOutros, StatusVoidingAndCorrectionLetter) {
    EXPECT_EQ(lerRetornoStatusServico("<retConsStatServ><cStat>107</cStat><xMotivo>Em operacao</xMotivo>"
                                      "</retConsStatServ>")
                  .descricaoRetorno,
              "Em operacao");
    TRetornoManager i = lerRetornoInutilizacao("<retInutNFe><infInut><cStat>102</cStat><nProt>3</nProt>"
                                               "</infInut></retInutNFe>");
    EXPECT_EQ(i.codigoRetorno, "102");
    EXPECT_EQ(i.protocolo, "3");
    TRetornoManager n =
        lerRetornoEventoCCe("<x><retEnvEvento><retEvento><infEvento><cStat>135</cStat>"
                            "<xMotivo>ok</xMotivo></infEvento></retEvento></retEnvEvento></x>");
    EXPECT_EQ(n.descricaoRetorno, "ok");
    TRetornoManager c = lerRetornoEventoCCe("<retEventoCTe><infEvento><cStat>135</cStat><xMotivo>ok</xMotivo>"
                                            "</infEvento></retEventoCTe>");
    EXPECT_EQ(c.descricaoSituacao, "ok");
}

// Replies are outside input: malformed text fails with the parser's error, and a document type (the
// road to entity expansion and external fetches) is refused.
TEST(RetornoSeguranca, MalformedAndDoctypeAreRefused) {
    EXPECT_THROW(lerRetornoConsulta("<a><b></a>"), rtl::Exception);
    EXPECT_THROW(lerRetornoConsulta(""), rtl::Exception);
    const std::string bomba = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                              "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><r><cStat>&b;</cStat></r>";
    EXPECT_THROW(lerRetornoConsulta(bomba), rtl::Exception);
    const std::string externo =
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
        "<r><cStat>&e;</cStat></r>";
    EXPECT_THROW(lerRetornoStatusServico(externo), rtl::Exception);
}

TEST(RetornoMapas, StatusCodesToLetters) {
    const std::pair<int, const char*> casos[] = {{1, "A"},   {100, "A"}, {138, "A"}, {150, "A"}, {3, "C"},
                                                 {101, "C"}, {135, "C"}, {151, "C"}, {155, "C"}, {103, "P"},
                                                 {104, "P"}, {105, "P"}, {204, "P"}, {501, "P"}, {110, "G"},
                                                 {132, "E"}, {656, "X"}, {0, "D"},   {539, "D"}};
    for (const auto& [c, l] : casos)
        EXPECT_EQ(situacaoPorCStat(c), l) << c;
    EXPECT_EQ(situacaoEventoPorCStat(135), "A");
    EXPECT_EQ(situacaoEventoPorCStat(128), "P");
    EXPECT_EQ(descricaoTipoEvento("110112"), "Encerramento");
    EXPECT_EQ(descricaoTipoEvento("210200", "antes"), "antes");
    EXPECT_THROW(descricaoTipoEvento("abc"), rtl::EConvertError);
}

TEST(RetornoTextos, DatesAndMarkers) {
    EXPECT_EQ(formatarDataHoraXml("2024-05-06T07:08:09-03:00"), "06/05/2024 07:08:09");
    EXPECT_EQ(formatarDataHoraXml("2024-05-06T07:08:09.123Z"), "06/05/2024 07:08:09");
    EXPECT_EQ(dataHoraXml("-03:00", rtl::EncodeDateTime(2026, 1, 2, 3, 4, 5, 0)),
              "2026-01-02T03:04:05-03:00");
    EXPECT_EQ(dataHoraXml("", rtl::EncodeDateTime(2026, 1, 2, 3, 4, 5, 0)), "2026-01-02T03:04:05");
    EXPECT_EQ(textoEntre("<cStat>100</cStat>", "<cStat", "</cStat"), "100");
    EXPECT_EQ(textoEntre("<cStat>100", "<cStat", "</cStat"), "");
    EXPECT_EQ(textoEntre("nada", "<cStat", "</cStat"), "");
}

} // namespace
