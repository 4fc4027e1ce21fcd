#pragma once
// The incoming-notes main window: searches the notes of a company and period by situation, lists them in a
// grid with a selection column, and from the chosen note opens the note form, the e-document manager, the
// correction letters, the NF-e events and the change history; exports the ticked notes' documents.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/notes/U_NotasEntrada.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "frame/C_EntryGrid2.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

// The NF-e event window (TF_Consultar_Eventos_NFe): creates it, shows the events of the NF-e and frees it.
using TConsultaEventosNFe = std::function<void(rtl::TComponent* owner, double id_nota_fiscal)>;
void RegistraConsultaEventosNFe(TConsultaEventosNFe consulta);

class TF_NotasEntrada : public TF_EntryGrid2, public TF_NotasEntrada_Components {
public:
    explicit TF_NotasEntrada(rtl::TComponent* AOwner);
    ~TF_NotasEntrada() override;
    std::string ClassName() const override { return "TF_NotasEntrada"; }

    // Read as false everywhere: nothing in the module sets it.
    bool v_AprovacaoTituloPagar = false;

    // Handlers.
    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void FormDestroy(rtl::TObject* Sender);
    void b_executaClick(rtl::TObject* Sender);
    void B_FiltroClick(rtl::TObject* Sender);
    void B_AlteraClick(rtl::TObject* Sender) override;
    void B_PrintClick(rtl::TObject* Sender);
    void BtneDocClick(rtl::TObject* Sender);
    void btnCartaCorrecaoClick(rtl::TObject* Sender);
    void btnHistoricoClick(rtl::TObject* Sender);
    void btnEventosClick(rtl::TObject* Sender);
    void btnExportarClick(rtl::TObject* Sender);
    void btnVisualizarClick(rtl::TObject* Sender);
    void btnSelecionarTodosClick(rtl::TObject* Sender);
    void btnDesmarcarTodosClick(rtl::TObject* Sender);
    void btnInverterSelecaoClick(rtl::TObject* Sender);
    void AtivarFiltrosDinamicos1Click(rtl::TObject* Sender);
    void DesativarFiltrosDinamicos1Click(rtl::TObject* Sender);
    void Q_Nota_EntradaBeforeOpen(db::TDataSet* DataSet);
    void Q_Nota_EntradaAfterOpen(db::TDataSet* DataSet);
    void qryGridBeforeOpen(db::TDataSet* DataSet);
    // The header's save rules.
    void Q_Nota_EntradaBeforePost(db::TDataSet* DataSet);
    void Q_Nota_EntradaAfterPost(db::TDataSet* DataSet);
    void Q_Nota_EntradaUpdateRecord(db::TDataSet* DataSet, db::TUpdateKind UpdateKind,
                                    db::TUpdateAction& UpdateAction);
    void Q_ObservacoesAfterPost(db::TDataSet* DataSet);
    void cxDBTNotasCustomDrawCell(vcl::TcxGridTableView* Sender, vcl::TcxCanvas* ACanvas,
                                  vcl::TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);

    // Helpers.
    int ContaNotasSelecionadas();
    bool PossuiHistorico(double SequencialNota);
    // 0 clears, 1 ticks, 2 inverts every row the grid view holds.
    void MarcaSelecao(int modo);
    void AtivaFiltrosDinamicos(bool Ativa);

private:
    void ExportaDocumentosSelecionados(bool visualizar);
    // The grid's current note, taken in Q_Nota_Entrada.
    void LocalizaNotaAtual();
    // The company chosen in the search panel (0 for "<Todas>").
    int EmpresaSelecionada() const;
    void ReabreNota(const rtl::Variant& sequencial);
    void DefineParametros(db::TSQLDataSet* query);
    // A footer item's value by the engine while the grid shows the result as it comes (no dynamic
    // filters): the count and the sum of the value column, read once per opening of the grid's query.
    std::optional<rtl::Variant> TotalRodape(int item);

    // Owned by the application; forgotten, with the global, when something else frees it first.
    rtl::TComponentLink<TF_NotasEntradaDetalhe> F_NotasEntradaDetalhe{
        [] { ::F_NotasEntradaDetalhe = nullptr; }};
    // Notes posted whose database update runs once their cached header update is applied.
    std::vector<rtl::Variant> notasAtualizar_;
    // QUANTIDADE and VALOR_TOTAL of the grid's current opening; empty until the footer asks.
    std::vector<rtl::Variant> totaisRodape_;
};

extern TF_NotasEntrada* F_NotasEntrada;

// Registers the window with the library's Ex_F_NotasEntrada; called at library start-up.
void RegistraNotasEntrada();

// The texts the window shows.
namespace TextosNotasEntrada {
inline constexpr const char* kSemNFe =
    "Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!";
inline constexpr const char* kProblemaCCe = "Problemas ao atualizar a quantidade de CCe´s!";
inline constexpr const char* kSemHistorico =
    "Este documento não possui histórico de alteração para ser exibido.";
inline constexpr const char* kEventosPropria =
    "Atenção! somente é possível visualizar eventos de NF-e com emissão própria.";
inline constexpr const char* kSelecioneNota = "Selecione ao menos uma nota para continuar.";
inline constexpr const char* kNotaSemXml =
    "Existe(m) Nota(s) selecionada(s) sem arquivo XML, por favor verifique.";
inline constexpr const char* kIdentificador = "Ex_F_Nota_Entrada_Novo";
inline constexpr const char* kEventosIndisponivel =
    "A consulta de eventos da NF-e não está disponível nesta versão.";
} // namespace TextosNotasEntrada
