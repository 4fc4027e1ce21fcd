#pragma once
// The CT-e and trip tabs as both managers share them: the ticked CT-e of each grid and its marks, the send,
// resolve, cancellation, export and e-mail checks and loops, the action row by the ticked CT-e, the coupling
// of a load list to the trip tab, the undo of a trip CT-e's invoicing, the cargo-insurance endorsement, the
// DACTE print and preview and the freight letters and fuelling orders; each manager's tab adds its transport.
#include <cstdint>
#include <memory>
#include <string>

#include "edoc/ClientesAuxiliares.h"
#include "edoc/ContextoAbaEdoc.h"
#include "edoc/U_GerenciadorEdoc.h"

class TTX2CTe;
class TF_DacteConferencia;

class AbaCTe : protected AbaCTeEdoc {
public:
    AbaCTe(IContextoCTeEdoc& contexto, TTX2CTe& tx2);
    virtual ~AbaCTe() = default;

    // The manager's own routines of the CT-e kind, and its part of the CT-e and trip entry operations: the
    // trips or CT-e of the caller's key listed, with the window's parameters, reasons, modes and status.
    virtual void registrarRotinasCTe() = 0;
    virtual bool prepararListaCTe(db::TQuery& lista, const char* semDocumento) = 0;
    // The CT-e branch of the consult by key.
    virtual void consultarCTe(const std::string& chave, TRetornoManager& retorno, double id_cte) = 0;

    // The ticked CT-e of the tab showing under key 1, reopened in Q_CTeSelecionado.
    db::TDataSet* selecionarCTe();
    // The CT-e and trip tabs: the ticked CT-e of each grid under key 1 (neither clears the key), select
    // all (1), none (0) or invert, the ticks again from a selection, the list of the tab showing.
    void gravarSelecaoCTe();
    void gravarSelecaoViagem();
    void marcarCTe(int valor);
    void marcarViagem(int valor);
    void inverterCTe();
    void inverterViagem();
    void restaurarSelecaoCTe(db::TDataSet& query);
    db::TQuery* queryCTeAtiva();
    // "Desfazer Manifestação" of the trip tab: each ticked CT-e's invoicing undone by the database, each in
    // its own commit.
    void btnDesfazerFaturamentoCTeClick(rtl::TObject* Sender);
    void desfaturarCTe(int32_t id_viagem, int32_t id_cte);
    // A tick of the trip or CT-e grid: the ticked CT-e under key 1 and the action row by the kind of the last
    // of them ("CTe", or "CT" typed by hand: print only; none: all off).
    void cxGridDBTViagemSelPropertiesEditValueChanged(rtl::TObject* Sender);
    void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(rtl::TObject* Sender);
    void habilitarBotoesSelecaoCTe();
    // The CT-e send of both managers: the checks of the ticked CT-e ("E" send, "R" resolve) and the chosen
    // form of issue written on the CT-e row; each manager reads its own mode list.
    virtual TFormaEmissao formaEmissaoSelecionadaCTe() const = 0;
    bool verificaSelecaoEnvioCTe(const std::string& operacao);
    void setarFormaEmissaoCTe(TCTe& cte);
    // CT-e cancellation and XML export of both managers: the checks (a refusal aborts after its message),
    // the dialog, and each CT-e through the manager's own transport.
    void verificaSelecaoCancelamentoCTe(db::TDataSet& query);
    void cancelarCTeSelecionados();
    void gerenciaCancelamentoCTe(db::TDataSet& query);
    virtual void cancelarCTe(double id_cte) = 0;
    std::unique_ptr<db::TQuery> abrirCancelamentoCTe(double id_cte);
    void verificaSelecaoExportaXMLCTe(db::TDataSet& query);
    void exportarXmlCTeSelecionados();
    // One CT-e's XML as <pasta>/<nome>.xml.
    virtual void exportarXmlCTe(const std::string& nome, const std::string& pasta,
                                const std::string& xml) = 0;
    // "Reenvia Email" of the CT-e tabs: the checks (none after a send), the question, and per CT-e the
    // party that takes the service (by TOMADOR_PAPEL) handed to the manager's own sending.
    void verificaSelecaoReenviarEmailCTe(db::TDataSet& query, bool pEnviandoAposAutorizacao);
    void reenviarEmailCTeSelecionados();
    void gerenciaReenvioEmailsCte(db::TDataSet& query, bool pEnviandoAposAutorizacao);
    // DACTE print and preview of the CT-e and trip tabs; CT-e not rendered go to the conference copies
    // (made on first use), manual ones to their own report.
    void imprimirCTeSelecionados();
    void previewCTe();
    TF_DacteConferencia* dacteConferencia();
    void visualizarConferenciaCTe(bool manual);
    // One printable CT-e row's DACTE by the manager's means: printed, or as a PDF file it answers.
    virtual void imprimirDACTE(db::TDataSet& cte) = 0;
    virtual std::string pdfDACTE(db::TDataSet& cte) = 0;
    virtual void enviarEmailCTeDaLinha(db::TDataSet& cte, const std::string& nome_dest,
                                       double id_entidade_dest, bool reportar) = 0;
    // The cargo-insurance endorsement of the CT-e tabs ("Averbar Seguro", and after a send, a resolve or a
    // cancellation): the query's CT-e, then the pending cancelled ones, each answer logged and recorded;
    // an error is logged in red after the caller's CT-e are ticked again.
    void btnAverbarSeguroClick(rtl::TObject* Sender);
    void averbarCTeEnviados(db::TDataSet& query, bool consultarStatus);
    void averbarCTe(db::TDataSet& query);
    db::TDataSet* selecionarCTeAverbacaoPendente();
    void gravarRetornoAverbacao(const TXMLAverbacao& r, bool cancelamento, double id_cte);
    void gravarAverbacaoCTe(const TXMLAverbacao& r, bool cancelamento, double id_cte) {
        gravarRetornoAverbacao(r, cancelamento, id_cte);
    }
    // The step before an endorsement run that asks for it: the server manager refreshes the CT-e status.
    virtual void antesAverbacaoCTe() {}
    // The server's CT-e mode: "CONTINGENCIA" (FS-DA, then chosen in the list) or "NORMAL".
    std::string retornaModoCTe();
    // The trip tab on the CT-e of a load list's notes, when it has any.
    void verificarCTeViagemRomaneio(int32_t sequencial_romaneio);
    void habilitaEdoc_Nfe_Cte(int32_t sequencial_romaneio);
    void Q_ViagemAfterOpen(db::TDataSet* DataSet);
    void Q_CteAfterOpen(db::TDataSet* DataSet);
    // The trip and load list of the last coupling of a load list to the trip tab.
    int32_t v_id_viagem_romaneio = 0;
    int32_t v_sequencial_romaneio_viagem = 0;
    // Printouts of the CT-e and trip tabs, which the documents window calls: freight letters (printed, or
    // previewed) with their issue log and second-copy rule, and fuelling orders.
    void imprimeCartaFrete(bool p_imprimir);
    void previewAbastecimentoViagem(bool p_imprimir);
    void reimprimirCartaFrete(db::TDataSet& impressas, bool p_imprimir);
    // One row of the letter's issue log, written at once.
    void registrarEmissaoCartaFrete(double sequencial_carta_frete);
    // Incoming notes for the letters the two letter queries of the last letter print held.
    void geraNotaEntradaCartaFrete();

protected:
    TTX2CTe* const TX2CTe;
    bool& vPermiteContigenciaFSDA;
    const bool& FSemControle;

private:
    void imprimirCartasFrete(db::TDataSet& cartas, bool semValor, bool p_imprimir);
    // The carrier of the CT-e the selection stands on decides whether the letters carry the issuer's header.
    void verificarCabecalhoCartaFrete();
    bool vSemCabecalhoCartaFrete = false;
    // The letters of the last letter print: never issued (key 6) and issued before (key 5).
    std::unique_ptr<db::TQuery> Q_CartaFrete, Q_CartaFreteImpressa;
    TF_DacteConferencia* dacteConferencia_ = nullptr;
};

// The company's manager (in-process or over the server) on its trips (or CT-e), as the trip window opens it:
// the rows under the caller's key, then the window shown modally.
void gerenciarViagensEmpresa(int32_t empresa);
void gerenciarCTeEmpresa(int32_t empresa);
