/*
 * Fetches the XML of one note and writes it to a folder. exportarXmlNFSe reads the note's number
 * and issue date, posts a form that narrows the export to that day and to the configured range,
 * and gets an address back instead of the XML. enderecoDoServidor has to accept that address
 * before the download, and Utf8ParaAnsi converts the text afterwards. The file is written last,
 * with the whole text in memory, so an earlier exception leaves no partial file.
 */
#include "edoc/nfse/U_ExportacaoNFSe.h"

#include <map>

#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfe/U_ArquivosExportacao.h"
#include "platform/db/DBTables.h"
#include "platform/fiscal/spdComponentes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"

namespace {

bool OitoDigitos(const std::string& s) {
    if (s.size() != 8)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::string numeroExportacaoNFSe() {
    const std::string arquivo = fiscal::PastaDoExecutavel() + "nfeConfig.ini";
    if (!rtl::FileExists(arquivo))
        return "00000001";
    rtl::TIniFile ini(arquivo);
    const std::string numero = rtl::Trim(ini.ReadString("NFSe", "NumeroExportacao", ""));
    // An unset key reads as empty and falls to the default. So does "123": nothing is padded to
    // eight digits.
    return OitoDigitos(numero) ? numero : "00000001";
}

std::string enderecoDoServidor(const TManagerAPI& api, const std::string& resposta) {
    const std::string endereco = rtl::Trim(resposta);
    // The added slash ends the port; without it a ServerURL ending in ":80" would also match an
    // address on ":8080".
    const std::string base = api.ServerURL + "/";
    // The scheme, host and port must be the server's own: nothing is fetched from elsewhere.
    const bool doServidor = !api.ServerURL.empty() && endereco.size() > base.size() &&
                            rtl::LowerCase(endereco.substr(0, base.size())) == rtl::LowerCase(base);
    // Spaces, control characters and DEL are refused anywhere in the address, since a line break
    // inside it could split the request. Bytes from 0x80 up pass.
    bool limpo = true;
    for (unsigned char c : endereco)
        limpo = limpo && c > ' ' && c != 0x7F;
    if (!doServidor || !limpo)
        throw rtl::Exception(TextosNFSe::kEnderecoRecusado + endereco);
    return endereco;
}

std::string Utf8ParaAnsi(const std::string& texto) {
    static const std::map<char32_t, char> especiais = {
        {0x20AC, '\x80'}, {0x201A, '\x82'}, {0x0192, '\x83'}, {0x201E, '\x84'}, {0x2026, '\x85'},
        {0x2020, '\x86'}, {0x2021, '\x87'}, {0x02C6, '\x88'}, {0x2030, '\x89'}, {0x0160, '\x8A'},
        {0x2039, '\x8B'}, {0x0152, '\x8C'}, {0x017D, '\x8E'}, {0x2018, '\x91'}, {0x2019, '\x92'},
        {0x201C, '\x93'}, {0x201D, '\x94'}, {0x2022, '\x95'}, {0x2013, '\x96'}, {0x2014, '\x97'},
        {0x02DC, '\x98'}, {0x2122, '\x99'}, {0x0161, '\x9A'}, {0x203A, '\x9B'}, {0x0153, '\x9C'},
        {0x017E, '\x9E'}, {0x0178, '\x9F'}};
    std::string ansi;
    for (char32_t c : rtl::Utf8ToCodePoints(texto)) {
        // These code points have the same number in both encodings: "é" is U+00E9 and becomes byte
        // 0xE9. The code page differs from 0x80 to 0x9F, so those go through the map, as the euro
        // sign U+20AC to 0x80.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            ansi += static_cast<char>(c);
            continue;
        }
        auto it = especiais.find(c);
        ansi += it != especiais.end() ? it->second : '?';
    }
    return ansi;
}

std::string exportarXmlNFSe(TManagerAPI& api, double id_nota_fiscal, const std::string& pasta) {
    db::TQuery nota(nullptr);
    nota.SetDatabaseName("Data_Base");
    nota.SQL().SetText("/*PRG# 6773*/ SELECT NF.NUMERO NUMERO_DOCUMENTO, NF.DATA_EMISSAO"
                       " FROM DURNA_NFE.NOTA_FISCAL NF"
                       " WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal");
    nota.ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
    nota.Open();
    if (nota.IsEmpty())
        throw rtl::Exception(TextosNFSe::kNotaNaoEncontrada + rtl::FloatToStr(id_nota_fiscal));
    const std::string numero = numeroParaURL(nota.FieldByName("NUMERO_DOCUMENTO")->AsString());
    const std::string arquivo = ArquivoNaPasta(pasta, numero + ".xml");
    const std::string data =
        rtl::FormatDateTime("dd/mm/yyyy", nota.FieldByName("DATA_EMISSAO")->AsDateTime());
    // Sent as both NInicial and NFinal, so the range holds a single number.
    const std::string faixa = numeroExportacaoNFSe();
    rtl::TStringList campos;
    campos.Add("DtInicial=" + data);
    campos.Add("DtFinal=" + data);
    campos.Add("NInicial=" + faixa);
    campos.Add("NFinal=" + faixa);
    campos.Add("Tipo=EMISSAO");
    campos.Add(std::string("NomeCidade=") + TextosNFSe::kCidade);
    campos.Add("URL=1");
    campos.Add("CNPJ=" + api.Q_Parametros->FieldByName("CNPJ")->AsString());
    // Has to follow the last Add: a field added after it would be posted as typed.
    codificarFormularioInteiro(campos);
    const std::string resposta = api.Post("/ManagerAPIWeb/nfse/exportaxml", campos);
    // Checked for a server error before the answer is read as an address.
    api.validaException(resposta);
    const std::string xml = api.IdHTTP1->Get(enderecoDoServidor(api, resposta));
    GravaArquivo(arquivo, Utf8ParaAnsi(xml));
    return arquivo;
}
