// The restricted operations of both managers on a received document that the incoming-notes window opens:
// its stored XML saved where the person says, or its official image viewed or printed.
#include "edoc/window/DocumentoImportado.h"

#include <filesystem>

#include "edoc/nfe/U_ArquivosExportacao.h"
#include "edoc/print/RegrasImpressao.h"
#include "edoc/window/eDocBaseSQL.h"
#include "frame/CommonHelpers.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
namespace TIN = TextosImpressao;

void DocumentoImportado::operarDocumentoImportado(const char* tipo) {
    vTipo = tipo;
    try {
        processarDocumentoImportado();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(e.what(), clRed);
    }
}

void DocumentoImportado::processarDocumentoImportado() {
    RichProgresso->Lines->Clear();
    db::TDataSet& nota = *Q_NotasDestinadas;
    if (vTipo == "Exportar") {
        salvarXmlDocumentoImportado(nota.FieldByName("CHAVE_ACESSO")->AsString());
        return;
    }
    const std::string especie = rtl::UpperCase(nota.FieldByName("ESPECIE")->AsString());
    if (especie == "NFE" || especie == "CTE")
        obterDocumentoImportado(nota, especie == "CTE");
}

void DocumentoImportado::salvarXmlDocumentoImportado(const std::string& chave) {
    auto xml = NewQuery({eDocBaseSQL::XMLMDeExportados});
    xml->ParamByName("chave").SetAsString(chave);
    xml->Open();
    // A row whose XML has not arrived has nothing to save either.
    if (xml->IsEmpty() || xml->FieldByName("ARQUIVO_XML")->AsString().empty()) {
        exibirLog(TIN::kXmlIndisponivel, clRed);
        return;
    }
    // The stored archive name is only a proposal: one that is not a plain file name gives way to the key.
    std::string proposto = xml->FieldByName("ARQUIVO_ZIP_NOME")->AsString() + ".xml";
    const std::filesystem::path simples(proposto);
    if (simples.has_parent_path() || simples.filename() != proposto || proposto.front() == '.')
        proposto = chave + ".xml";
    rtl::TComponent dono(nullptr);
    auto* SalvarXMLDFe = rtl::NewOwned<TSaveDialog>(&dono);
    SalvarXMLDFe->Filter = TIN::kFiltroXml;
    SalvarXMLDFe->FileName = proposto;
    if (SalvarXMLDFe->Execute()) {
        const std::filesystem::path escolhido(SalvarXMLDFe->FileName);
        GravaArquivo(ArquivoNaPasta(escolhido.parent_path().string(), escolhido.filename().string()),
                     xml->FieldByName("ARQUIVO_XML")->AsString());
    }
    // The line follows the dialog whatever the user answered.
    exibirLog(TIN::kXmlSalvo, clGreen);
}
