#include "edoc/nfe/U_ExportacaoNFSe.h"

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
    return OitoDigitos(numero) ? numero : "00000001";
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
    codificarFormularioInteiro(campos);
    const std::string resposta = api.Post("/ManagerAPIWeb/nfse/exportaxml", campos);
    api.validaException(resposta);
    const std::string xml = api.IdHTTP1->Get(enderecoDoServidor(api, resposta));
    GravaArquivo(arquivo, Utf8ParaAnsi(xml));
    return arquivo;
}
