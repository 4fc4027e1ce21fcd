#pragma once
// "Documentos" of both managers over the window's context, and its pure choices: the duplicate layout by
// line of business, the customer-specific duplicate routines by the configured name, and the remittance
// type of the default bank account.
#include <string>

#include "edoc/ContextoAbaEdoc.h"
#include "platform/rtl/Variant.h"

class IImpressaoBoleto;
class ImpressaoFormulario;
class TF_DocumentosNota;

// What "Documentos" reaches of the window besides a tab's context: the slip services, the load-list
// selection, the CT-e tab's documents and the NF-e tab's check of authorised notes.
class IContextoDocumentosEdoc {
public:
    virtual ~IContextoDocumentosEdoc() = default;
    virtual std::string tipoRemessaContaPadrao() = 0;
    virtual void incluirBoletosPlugBoleto() = 0;
    virtual bool todosTitulosBaixados() = 0;
    virtual bool confirmarAlertaBoleto(vcl::TModalResult& resposta) = 0;
    virtual bool validarHomologacaoBoletosNota() = 0;
    virtual void gravarSelecaoRomaneio() = 0;
    virtual db::TDataSet* selecionarCTe() = 0;
    virtual void imprimeCartaFrete(bool imprimir) = 0;
    virtual void previewAbastecimentoViagem(bool imprimir) = 0;
    virtual void geraNotaEntradaCartaFrete() = 0;
    virtual void verificaSelecaoAutorizada(db::TDataSet& query) = 0;
};

// "Documentos": the commercial documents of the ticked notes (duplicates, slips, vouchers), or the documents
// window of CT-e; "Termo Compromisso" of the load-list tab; the access-key menu; and the small lookups of
// the load-list and MDF-e tabs.
class DocumentosEdoc : private AbaEdoc {
public:
    // `formulario` is the pre-printed panel, whose print controls follow the run where the company's
    // country asks.
    DocumentosEdoc(IContextoAbaEdoc& contexto, IContextoDocumentosEdoc& documentos,
                   ImpressaoFormulario& formulario)
        : AbaEdoc(contexto), documentos_(documentos), formulario_(formulario) {}

    void btnDocumentosClick(rtl::TObject* Sender);
    // The voucher, pending-receipts and pallet reports of "Documentos" (made on first use); a report shown
    // on the screen; the pallet voucher of a note, when it has one (errors of its own are dropped).
    TF_DocumentosNota* documentosNota();
    void visualizarRelatorio(report::TQuickRep& relatorio);
    void visualizarValePallet(const rtl::Variant& id_nota_fiscal);
    // "Termo Compromisso" of the load-list tab: the ticked load lists' commitment term.
    void btnTermoCompromissoClick(rtl::TObject* Sender);
    // The access-key menu: opened on a key label, it copies that label's key.
    void DBText4Click(rtl::TObject* Sender);
    void CopiarChaveAcesso1Click(rtl::TObject* Sender);
    static bool modeloDocumentoMDFe(double id_mdfe, double& codigo_empresa, std::string& modelo);
    // The duplicate query's text, kept for customer-specific duplicate routines.
    std::string sql_impressao_duplicata;

private:
    // The CT-e branch (CT-e and MDF-e tabs): the ticked CT-e under key 16, the documents dialog with the
    // letter and fuelling reports, then the incoming notes of the letters printed.
    void documentosCTe();
    // The NF-e side, by its steps: the ticked notes under key 7 (the server manager's return notes only when
    // their company slips them), and the slips of the notes under key 9.
    void documentosNFe();
    void selecionarNotasDocumentos();
    void imprimirBoletosDocumentos(IImpressaoBoleto& janela);

    IContextoDocumentosEdoc& documentos_;
    ImpressaoFormulario& formulario_;
    TF_DocumentosNota* documentosNota_ = nullptr;
};

// A customer-specific duplicate routine: called with the address of the manager's global form variable.
using RotinaDuplicata = void (*)(vcl::TForm**);

struct RotinaDuplicataNomeada {
    const char* nome;
    RotinaDuplicata rotina; // nullptr: not offered by this module
};
// The entry of one of the three names the setting `imprime_duplicata` may give a customer's routine;
// nullptr for any other name. The module offers none of those routines.
const RotinaDuplicataNomeada* rotinaDuplicata(const std::string& nome);
// The duplicate query's text: the standard one outside "FRIG" and "SOAP"; else the marchant one for a load
// list with marchant orders or distribution "C", the one without titles when representatives have
// commission type 3, else "método C".
const char* consultaDuplicata(const std::string& ramo, int marchant, const std::string& distribuir,
                              int representantesComissao3);

namespace TextosDocumentos {
inline constexpr const char* kDuplicataFalha = "Não foi possível executar a impressão da(s) duplicata(s)!";
inline constexpr const char* kTitulosBaixados = "Os Títulos a Receber estão baixados! Para reimprimir os "
                                                "boletos precisa ser feito direto no programa de Títulos a "
                                                "Receber.";
inline constexpr const char* kErroGeracaoBoleto = "Erro Geração de Boleto: ";
inline constexpr const char* kTermoSemDocumento =
    "É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
    "Faturamento. Verifique!";
std::string layoutNaoHomologado(const std::string& layout);
} // namespace TextosDocumentos
