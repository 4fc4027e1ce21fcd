#include "edoc/U_ComponentesFiscais.h"

#include "edoc/U_GerenciadorEdoc.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Company set-up: without the file beside the host executable the component keeps what it had.
void ConfiguraEmpresa(fiscal::TspdComponente& c, const char* arquivo, fiscal::TImpressaoSettings& impressao) {
    const std::string caminho = fiscal::PastaDoExecutavel() + arquivo;
    if (!rtl::FileExists(caminho))
        return;
    c.AtualizarArquivoServidores = false;
    c.LoadConfig(caminho);
    const TParametrosEdoc& p = ParametrosEdoc();
    c.CNPJ = p.CNPJ;
    c.UF = p.UF;
    c.CaminhoCertificado = p.CaminhoCertificado;
    c.SenhaCertificado = p.SenhaCertificado;
    if (!p.ARQUIVO_LOGO.empty())
        impressao.LogotipoEmitente = p.ARQUIVO_LOGO;
}

// Carrier set-up; `cte` picks the CT-e configuration file, else the MDF-e one.
void ConfiguraTransportadora(fiscal::TspdComponente& c, int32_t transportadora, bool cte) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT t.sequencial_transportadora, t.razao_social, t.cgc cnpj, t.uf, t.caminho_certificado,"
        " t.senha_certificado, t.caminho_ini_cte, t.caminho_ini_mdfe"
        " FROM DURNA_VEN.TRANSPORTADORA t"
        " WHERE t.sequencial_transportadora = :sequencial_transportadora");
    q.ParamByName("sequencial_transportadora").SetAsInteger(transportadora);
    q.Open();
    auto valor = [&q](const char* campo) { return rtl::Trim(q.FieldByName(campo)->AsString()); };
    const std::pair<const char*, const char*> exigidos[] = {
        {"caminho_certificado", TextosComponentes::kSemCaminhoCertificado},
        {"senha_certificado", TextosComponentes::kSemSenhaCertificado},
        {"caminho_ini_cte", TextosComponentes::kSemIniCTe},
        {"caminho_ini_mdfe", TextosComponentes::kSemIniMDFe}};
    for (const auto& [campo, mensagem] : exigidos)
        if (valor(campo).empty())
            throw rtl::Exception(mensagem);
    const std::string arquivo = valor(cte ? "caminho_ini_cte" : "caminho_ini_mdfe");
    if (!rtl::FileExists(arquivo))
        return;
    c.AtualizarArquivoServidores = false;
    c.LoadConfig(arquivo);
    c.CNPJ = q.FieldByName("cnpj")->AsString();
    c.UF = q.FieldByName("uf")->AsString();
    c.CaminhoCertificado = q.FieldByName("caminho_certificado")->AsString();
    c.SenhaCertificado = q.FieldByName("senha_certificado")->AsString();
}

} // namespace

void configurarComponenteNFe(fiscal::TspdNFe& componente) {
    ConfiguraEmpresa(componente, "nfeConfig.ini", componente.DanfeSettings);
}

void configurarComponenteCTe(fiscal::TspdCTe& componente, int32_t transportadora) {
    if (transportadora != 0)
        ConfiguraTransportadora(componente, transportadora, true);
    else
        ConfiguraEmpresa(componente, "cteConfig.ini", componente.DacteSettings);
}

void configurarComponenteMDFe(fiscal::TspdMDFe& componente, int32_t transportadora) {
    if (transportadora != 0)
        ConfiguraTransportadora(componente, transportadora, false);
    else
        ConfiguraEmpresa(componente, "mdfeConfig.ini", componente.DAMDFESettings);
}

void configurarComponenteNFCe(fiscal::TspdNFCe& componente) {
    ConfiguraEmpresa(componente, "nfceConfig.ini", componente.DanfceSettings);
}

std::unique_ptr<fiscal::TspdNFe> criarComponenteNFe(int32_t empresa) {
    auto c = fiscal::FornecedorFiscal().CriaNFe();
    carregarParametrosEdoc(empresa);
    configurarComponenteNFe(*c);
    return c;
}

std::unique_ptr<fiscal::TspdNFCe> criarComponenteNFCe(int32_t empresa) {
    auto c = fiscal::FornecedorFiscal().CriaNFCe();
    carregarParametrosEdoc(empresa);
    configurarComponenteNFCe(*c);
    return c;
}

void RegistraComponenteDanfeNFe() {
    TComponenteDanfe danfe;
    danfe.PastaTemplates = [](int32_t empresa) { return criarComponenteNFe(empresa)->DiretorioTemplates; };
    danfe.ExportaDanfe = [](int32_t empresa, const std::string& xml, const std::string& arquivoPdf,
                            const std::string& layout) {
        try {
            criarComponenteNFe(empresa)->ExportarDanfe("1", xml, layout, "PDF", arquivoPdf, "");
        } catch (const fiscal::EFiscalIndisponivel&) {
            // This build's own component: the export says so as it always has.
            throw rtl::Exception(TextosEdoc::kSemComponenteDanfe);
        }
    };
    RegistraComponenteDanfe(std::move(danfe));
}
