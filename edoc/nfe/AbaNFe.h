#pragma once
// The NF-e tab as both managers share it: the selection checks, the XML export and e-mail loops, the
// certificates per note and the undoing of a load list's invoicing; each manager's tab adds its own send,
// resolve, consult, recording, writer and sender.
#include <cstdint>
#include <string>

#include "edoc/ContextoAbaEdoc.h"

class TTX2NFe;

class AbaNFe : protected AbaEdocBase {
public:
    AbaNFe(IContextoNFeEdoc& contexto, TTX2NFe& tx2);
    virtual ~AbaNFe() = default;

    // Checks of the NF-e tab.
    void verificaSelecaoExportaXml(db::TDataSet& query);
    void verificaSelecaoReenviarEmail(db::TDataSet& query, bool pEnviandoAposAutorizacao = false);
    void verificaSelecaoAutorizada(db::TDataSet& query);
    void verificaSelecaoFaturamento(db::TDataSet& query);
    // Before a load list's send: its orders still without the buyer's key, or its consignment still open.
    bool romaneioPendenteChaveAdquirente(int32_t romaneio);
    // The loops of the NF-e tab, and "Exporta XML" of its selection into a folder the person picks.
    void gerenciaExportacao(db::TDataSet& query, const std::string& caminho);
    void exportarXmlNFeSelecionadas();
    void gerenciaReenvioemails(db::TDataSet& query, bool pEnviandoAposAutorizacao = false);
    // One note's XML into a folder.
    virtual void exportarXmlNFe(const std::string& chave, const std::string& caminho, double id_nota) = 0;
    // The e-mail of the selection's current note, through the manager's own enviarEmailNFe.
    virtual void enviarEmailLinha(db::TDataSet& query, bool pEnviandoAposAutorizacao) = 0;
    void BtnCertificadosClick(rtl::TObject* Sender);
    void btnDesfazerClick(rtl::TObject* Sender);
    // The control rows of the load list's current outgoing note.
    void Q_VerificaControleBeforeOpen(db::TDataSet* DataSet);

    // The NF-e road, per manager.
    virtual void enviarLoteNFe(db::TDataSet& query, TRetornoManager& retorno) = 0;
    virtual void resolverNFeFacade(db::TDataSet& Q_Notas) = 0;
    virtual void consultarNFePorChave(const std::string& chave, TRetornoManager& retorno, double id) = 0;
    virtual void consultarStatusServicoNFe() = 0;
    virtual void gravarSituacaoNFe(TRetornoManager& retorno, bool reenviar) = 0;
    // One note cancelled through the manager.
    virtual void cancelarNFe(double id_nota_fiscal, const std::string& chave_acesso) = 0;
    // Applies the chosen NF-e mode to the transport (the server's mode, the component's operation mode).
    virtual void alterarModoEmissaoNFe(const std::string& modo) = 0;
    // What each manager prints with: the PDF of one NF-e (or NFC-e) row, the row sent to a printer and the
    // step before a print run.
    virtual std::string pdfNFe(db::TDataSet& nota, bool visualizacao) = 0;
    virtual void imprimirNFeNaImpressora(db::TDataSet& nota) = 0;
    virtual void prepararImpressaoNFe() {}

protected:
    bool abaCTeAtiva() const { return contexto_.abaCTeAtiva(); }
    bool abaNFSeAtiva() const { return contexto_.abaNFSeAtiva(); }
    void exportarXmlCTe(const std::string& n, const std::string& p, const std::string& x) {
        contexto_.exportarXmlCTe(n, p, x);
    }
    db::TQuery* queryAtiva() { return contexto_.queryAtiva(); }
    void enviarReclassificacaoWebhook(const std::string& id, const std::string& operacao) {
        contexto_.enviarReclassificacaoWebhook(id, operacao);
    }
    void depoisDeResolverNFe(db::TDataSet& notas) { contexto_.depoisDeResolverNFe(notas); }
    void setarFormaEmissaoNFe(int32_t id, int forma) { contexto_.setarFormaEmissaoNFe(id, forma); }
    std::string validarStatus(const std::string& r) { return contexto_.validarStatus(r); }
    void cancelarFaturamentoSupplierPay(double id) { contexto_.cancelarFaturamentoSupplierPay(id); }
    void lembrarModoAplicado() { contexto_.lembrarModoAplicado(); }
    int indiceModoAplicado() const { return contexto_.indiceModoAplicado(); }
    // The window's name, as the audit rows record it.
    std::string Name() const { return contexto_.Janela().Name(); }

    IContextoNFeEdoc& contexto_;
    const int32_t& vQuantidadeReentrega;
    TTX2NFe* const TX2;
};
