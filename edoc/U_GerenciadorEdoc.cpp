#include "edoc/U_GerenciadorEdoc.h"

#include <zip.h>

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "frame/CommonHelpers.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

namespace {

constexpr const char* kSQLParametros =
    "/*PRG# 6773*/ SELECT P.MENSAGEIRO, DURNA.SO_NUMERO(E.CGC) CNPJ, E.UF,"
    " P.CAMINHO_CERTIFICADO CaminhoCertificado, P.SENHA_CERTIFICADO SenhaCertificado, P.ARQUIVO_LOGO"
    " FROM DURNA_NFE.PARAMETROS P"
    " JOIN DURNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
    " LEFT JOIN DURNA_MAT.ESTADO UF ON UF.UF = E.UF"
    " WHERE P.CODIGO_EMPRESA = :P_CODIGO_EMPRESA";

constexpr const char* kSQLDocumentos = "/*PRG# 6773*/ SELECT NF.CHAVE_ACESSO, NF.ARQUIVO_NFE XML"
                                       " FROM DURNA_NFE.NOTA_FISCAL NF"
                                       " WHERE NF.ID_NOTA_FISCAL IN"
                                       " (SELECT C.NUMERO FROM DURNA.CLAUSULA_IN C WHERE C.CHAVE = 25)"
                                       " ORDER BY NF.ID_NOTA_FISCAL";

TParametrosEdoc& Parametros() {
    static TParametrosEdoc p;
    return p;
}

std::map<bool, TCriaGerenciadorEdoc>& Gerenciadores() {
    static std::map<bool, TCriaGerenciadorEdoc> m;
    return m;
}

std::map<bool, TCriaJanelaCCe>& JanelasCCe() {
    static std::map<bool, TCriaJanelaCCe> m;
    return m;
}

TComponenteDanfe& ComponenteDanfe() {
    static TComponenteDanfe c;
    return c;
}

// Reads the parameter row of a company; false when it has none.
bool LeParametros(double empresa, TParametrosEdoc& p) {
    auto q = NewQuery({kSQLParametros});
    q->ParamByName("P_CODIGO_EMPRESA").SetAsFloat(empresa);
    q->Open();
    if (q->IsEmpty())
        return false;
    p.MENSAGEIRO = q->FieldByName("MENSAGEIRO")->AsString();
    p.CNPJ = q->FieldByName("CNPJ")->AsString();
    p.UF = q->FieldByName("UF")->AsString();
    p.CaminhoCertificado = q->FieldByName("CaminhoCertificado")->AsString();
    p.SenhaCertificado = q->FieldByName("SenhaCertificado")->AsString();
    p.ARQUIVO_LOGO = q->FieldByName("ARQUIVO_LOGO")->AsString();
    return true;
}

std::string Junta(const std::string& pasta, const std::string& nome) {
    return (std::filesystem::path(pasta) / nome).string();
}

// The file `nome` of `pasta` written whole or not at all, never through a link planted under its name.
std::string GravaTexto(const std::string& pasta, const std::string& nome, const std::string& texto) {
    try {
        return rtl::WriteFileInFolder(pasta, nome, texto);
    } catch (const rtl::Exception& e) {
        throw rtl::Exception(std::string(TextosEdoc::kArquivoNaoGravado) + Junta(pasta, nome) + ": " +
                             e.Message);
    }
}

// The archive of a folder export, built in memory and written as one file when it is closed.
class Arquivo {
public:
    Arquivo(const std::string& pasta, const std::string& nome) : pasta_(pasta), nome_(nome) {
        zip_error_t e;
        zip_error_init(&e);
        fonte_ = zip_source_buffer_create(nullptr, 0, 0, &e);
        if (fonte_)
            zip_ = zip_open_from_source(fonte_, ZIP_TRUNCATE, &e);
        if (!zip_) {
            std::string causa = zip_error_strerror(&e);
            zip_error_fini(&e);
            if (fonte_)
                zip_source_free(fonte_);
            throw rtl::Exception(std::string(TextosEdoc::kZipFalhou) + Junta(pasta_, nome_) + ": " + causa);
        }
        zip_error_fini(&e);
        // The bytes outlive the archive's close, to be read and written out.
        zip_source_keep(fonte_);
    }
    ~Arquivo() {
        if (zip_)
            zip_discard(zip_);
        zip_source_free(fonte_);
    }
    Arquivo(const Arquivo&) = delete;
    Arquivo& operator=(const Arquivo&) = delete;

    void Adiciona(const std::string& arquivo) {
        std::string nome = std::filesystem::path(arquivo).filename().string();
        zip_source_t* fonte = zip_source_file(zip_, arquivo.c_str(), 0, -1);
        if (!fonte)
            Falha(zip_strerror(zip_));
        zip_int64_t indice = zip_file_add(zip_, nome.c_str(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (indice < 0) {
            zip_source_free(fonte);
            Falha(zip_strerror(zip_));
        }
        if (zip_set_file_compression(zip_, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 0) < 0)
            Falha(zip_strerror(zip_));
        ++arquivos_;
    }
    void Fecha() {
        if (!zip_)
            return;
        if (zip_close(zip_) < 0)
            Falha(zip_strerror(zip_));
        zip_ = nullptr;
        // An archive without files is not written, as before.
        if (arquivos_ == 0)
            return;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_source_stat(fonte_, &st) < 0 || zip_source_open(fonte_) < 0)
            Falha(zip_error_strerror(zip_source_error(fonte_)));
        std::string bytes(static_cast<size_t>(st.size), '\0');
        const zip_int64_t lidos = zip_source_read(fonte_, bytes.data(), st.size);
        zip_source_close(fonte_);
        if (lidos != static_cast<zip_int64_t>(st.size))
            Falha(zip_error_strerror(zip_source_error(fonte_)));
        GravaTexto(pasta_, nome_, bytes);
    }

private:
    [[noreturn]] void Falha(const char* causa) {
        throw rtl::Exception(std::string(TextosEdoc::kZipFalhou) + Junta(pasta_, nome_) + ": " + causa);
    }
    std::string pasta_, nome_;
    zip_source_t* fonte_ = nullptr;
    zip_t* zip_ = nullptr;
    int arquivos_ = 0;
};

// The intermediate files of one export: a folder only its owner can enter, removed with what it holds.
class PastaPrivada {
public:
    PastaPrivada() {
        std::string modelo = diretorioTemporario() + "edoc-XXXXXX";
        if (!mkdtemp(modelo.data()))
            throw rtl::Exception(std::string(TextosEdoc::kArquivoNaoGravado) + modelo + ": " +
                                 std::strerror(errno));
        caminho_ = modelo;
    }
    ~PastaPrivada() {
        std::error_code ec;
        std::filesystem::remove_all(caminho_, ec);
    }
    PastaPrivada(const PastaPrivada&) = delete;
    PastaPrivada& operator=(const PastaPrivada&) = delete;
    const std::string& Caminho() const { return caminho_; }

private:
    std::string caminho_;
};

} // namespace

const TParametrosEdoc& ParametrosEdoc() {
    return Parametros();
}

namespace {
// The password's bytes are overwritten before its memory goes back, so no copy of it outlives its use.
void ApagaSenha(std::string& senha) {
    volatile char* p = senha.data();
    for (size_t i = 0; i < senha.size(); ++i)
        p[i] = 0;
    senha.clear();
    senha.shrink_to_fit();
}
} // namespace

void carregarParametrosEdoc(double empresa) {
    TParametrosEdoc p;
    LeParametros(empresa, p);
    ApagaSenha(Parametros().SenhaCertificado);
    Parametros() = std::move(p);
}

void LimpaParametrosEdoc() {
    ApagaSenha(Parametros().SenhaCertificado);
    Parametros() = TParametrosEdoc();
}

void RegistraGerenciadorEdoc(bool servidor, TCriaGerenciadorEdoc cria) {
    Gerenciadores()[servidor] = std::move(cria);
}

IImplementsEdoc* criarGerenciadorEdoc(double empresa, int32_t transportadora) {
    carregarParametrosEdoc(empresa);
    // Only an exact "M" chooses the server; any other value, or none, the in-process components.
    const bool servidor = Parametros().MENSAGEIRO == "M";
    auto it = Gerenciadores().find(servidor);
    if (it == Gerenciadores().end() || !it->second)
        throw EFuncaoIndisponivel(TextosEdoc::kGerenciadorIndisponivel);
    return it->second(transportadora);
}

std::string lerMensageiro(int32_t empresa) {
    TParametrosEdoc p;
    LeParametros(empresa, p);
    return p.MENSAGEIRO;
}

void RegistraJanelaCCe(bool servidor, TCriaJanelaCCe cria) {
    JanelasCCe()[servidor] = std::move(cria);
}

TJanelaCCe CriaJanelaCCe(const std::string& mensageiro, rtl::TComponent* owner) {
    auto it = JanelasCCe().find(mensageiro == "M");
    if (it == JanelasCCe().end() || !it->second)
        throw EFuncaoIndisponivel(TextosEdoc::kCCeIndisponivel);
    return it->second(owner);
}

std::string diretorioTemporario() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::temp_directory_path(ec);
    if (ec || p.empty())
        return "";
    std::string s = p.string();
    if (s.size() > 260)
        return "";
    if (s.back() != '/')
        s += '/';
    return s;
}

std::string fusoHorarioUF(const std::string& uf) {
    auto q = NewQuery({"/*PRG# 6773*/ select fuso_horario from DURNA_MAT.ESTADO where uf = :pUF"});
    q->ParamByName("pUF").SetAsString(uf);
    q->Open();
    return q->IsEmpty() ? std::string() : q->Fields()[0]->AsString();
}

void RegistraComponenteDanfe(TComponenteDanfe componente) {
    ComponenteDanfe() = std::move(componente);
}

bool ChaveAcessoValida(const std::string& chave) {
    if (chave.size() != 44)
        return false;
    for (char c : chave)
        if (c < '0' || c > '9')
            return false;
    return true;
}

void exportarDocumentosZip(bool paraPasta, int32_t tipoArquivo, int32_t empresa,
                           const std::string& caminhoRTM, const std::string& pasta, int32_t quantidade) {
    const bool danfe = tipoArquivo == 1;
    const std::string extensao = danfe ? ".pdf" : ".xml";
    const bool varios = quantidade >= 2;
    // An empty folder would put the files at the file system's root.
    if (!varios && rtl::Trim(pasta).empty())
        throw rtl::Exception(TextosEdoc::kSemPasta);
    // With two or more documents each file is written first to a folder of this run, which nobody else
    // can read and which goes when the export ends.
    std::unique_ptr<PastaPrivada> privada;
    if (varios)
        privada = std::make_unique<PastaPrivada>();
    const std::string temporaria = privada ? privada->Caminho() : std::string();

    // 1. The component and the layout.
    std::string layout = caminhoRTM;
    const TComponenteDanfe& componente = ComponenteDanfe();
    if (danfe) {
        if (!componente.ExportaDanfe)
            throw rtl::Exception(std::string(TextosEdoc::kFalhaDanfe) + "\r\n" +
                                 TextosEdoc::kSemComponenteDanfe);
        if (layout.empty())
            layout = Junta(componente.PastaTemplates ? componente.PastaTemplates(empresa) : std::string(),
                           "Danfe/retrato.rtm");
    }

    // 2. The archive of a folder export with two or more documents.
    std::unique_ptr<Arquivo> zip;
    if (paraPasta && varios) {
        if (rtl::Trim(pasta).empty())
            throw rtl::Exception(TextosEdoc::kSemPasta);
        zip = std::make_unique<Arquivo>(pasta, std::string("ArquivosCompactados - ") +
                                                   (danfe ? "Danfe" : "XML") + ".zip");
    }

    // 3. One file per document.
    std::vector<std::string> pdfs;
    auto q = NewQuery({kSQLDocumentos});
    q->Open();
    {
        // The archive keeps what was added before the failure.
        rtl::ScopeFail fecha([&] {
            if (zip)
                zip->Fecha();
        });
        for (; !q->Eof(); q->Next()) {
            const std::string chave = q->FieldByName("CHAVE_ACESSO")->AsString();
            if (!ChaveAcessoValida(chave))
                throw rtl::Exception(TextosEdoc::kChaveInvalida + chave);
            const std::string arquivo = Junta(varios ? temporaria : pasta, chave + extensao);
            const std::string xml = q->FieldByName("XML")->AsString();
            if (!danfe) {
                GravaTexto(varios ? temporaria : pasta, chave + extensao, xml);
                if (zip)
                    zip->Adiciona(arquivo);
                continue;
            }
            try {
                componente.ExportaDanfe(empresa, xml, arquivo, layout);
            } catch (const std::exception& e) {
                throw rtl::Exception(std::string(TextosEdoc::kFalhaDanfe) + "\r" + e.what());
            }
            if (paraPasta) {
                if (zip)
                    zip->Adiciona(arquivo);
            } else {
                pdfs.push_back(arquivo);
            }
        }
    }

    // 4. The merged DANFE of a download.
    if (!pdfs.empty()) {
        vcl::MessageDlg(TextosEdoc::kDownload, vcl::mtInformation, {vcl::mbOK});
        std::string juntado =
            JuntaPDFs(pdfs, "Danfe" + rtl::FormatDateTime("ddmmyyyyhhnnss", rtl::Now()) + ".pdf");
        AbreArquivo(juntado);
    }

    // 5. Close and tell.
    q->Close();
    if (zip)
        zip->Fecha();
    if (paraPasta)
        vcl::MessageDlg(danfe ? TextosEdoc::kDanfeExportada : TextosEdoc::kXmlExportado, vcl::mtInformation,
                        {vcl::mbOK});
}
