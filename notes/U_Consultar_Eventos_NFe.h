#pragma once
// The NF-e event query window: one NF-e with the events the tax authority registered for it, the search
// for new ones through the fiscal component or the document manager, and saving chosen events' XML.
#include <string>

#include "forms/notes/U_Consultar_Eventos_NFe.dfm.h"
#include "frame/C_Print_Form5.h"
#include "platform/db/DBTables.h"
#include "platform/net/IdHTTP.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

class TF_Consultar_Eventos_NFe : public TF_Print_Form5, public TF_Consultar_Eventos_NFe_Components {
public:
    explicit TF_Consultar_Eventos_NFe(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Consultar_Eventos_NFe"; }

    net::TIdHTTP* IdHTTP1;

    std::string ServerURL;
    std::string e_delimitador;
    const std::string& CNPJDestinatario() const { return cnpjDestinatario; }

    void ConsultaEventosNFe(double id_nota_fiscal);
    void SetCNPJDestinatario(const std::string& valor);

    void B_ImprimeClick(rtl::TObject* Sender) override;
    void B_VisualizaClick(rtl::TObject* Sender) override;
    void FormShow(rtl::TObject* Sender) override;
    void B_ExportarClick(rtl::TObject* Sender);
    void b_SelecionarTodosClick(rtl::TObject* Sender);
    void b_DesmarcarTodosClick(rtl::TObject* Sender);
    void b_InverterSelecaoClick(rtl::TObject* Sender);
    void Q_NFeAfterOpen(db::TDataSet* DataSet);

private:
    void LocalizarEventosComponente();
    void LocalizarEventosManager();
    // False after the warning of the first missing setting.
    bool CarregarParametrosManager();
    void MarcarTodos(int valor);
    void InverterMarcacao();
    bool AbrirPastaExplorer(const std::string& pasta, bool explorar, bool raiz);
    // The text with the manager's password and cookie masked, for anything shown.
    std::string SemSegredos(const std::string& texto) const;
    void InsereEvento(const rtl::Variant& handle, rtl::TDateTime dataHora, const std::string& tipo,
                      const std::string& protocolo, const std::string& situacao, const std::string& motivo,
                      const std::string& xml);
    bool EventoConhecido(const char* sql, const char* parametro, const rtl::Variant& valor);

    std::string cnpjDestinatario;
    std::string senhaManager, cookieManager;
};

extern TF_Consultar_Eventos_NFe* F_Consultar_Eventos_NFe;

// Opens the window for an NF-e and frees it once it closes (the main window's event query).
void ConsultarEventosNFe(rtl::TComponent* owner, double id_nota_fiscal);

namespace TextosEventosNFe {
inline constexpr const char* kErroConsulta = "Erro ao executar consulta:";
inline constexpr const char* kErroManager = "Ocorreu um erro ao executar consulta: ";
inline constexpr const char* kNenhum = "Nenhum registro encontrado.";
inline constexpr const char* kNenhumManager = "Nenhum registro encontrado";
inline constexpr const char* kAbrirPasta = "Arquivos salvos na pasta selecionada. Deseja abrir a pasta?";
inline constexpr const char* kLinhaRecusada1 = "Atenção! A linha ";
inline constexpr const char* kLinhaRecusada2 =
    " da resposta do Manager não tem os 7 campos esperados. Nenhum evento foi gravado.";
inline constexpr const char* kTipoInvalido = "Atenção! Tipo de evento inválido para nome de arquivo: ";
} // namespace TextosEventosNFe
