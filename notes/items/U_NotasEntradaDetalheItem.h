#pragma once
// The supply-item form: one item of the open note, edited in place on the note form's item row. Its
// data-aware controls are bound to the note form's item source; the form owns only its lookups, lots and
// cost allocation.
#include <memory>
#include <string>

#include "forms/notes/items/U_NotasEntradaDetalheItem.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "notes/FormItemSuprimento.h"
#include "notes/itemrules/LiberacaoIBSCBS.h"
#include "notes/itemrules/TributacaoItem.h"
#include "notes/itemrules/TributacaoMonofasica.h"
#include "notes/itemrules/U_TributacaoEntrada.h"
#include "notes/items/ContextoItemSuprimento.h"
#include "notes/items/EstadoTributosItem.h"
#include "notes/items/NotasEntradaDetalheItemTextos.h"
#include "notes/items/RegrasItemSuprimento.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

class INotaEntrada;
class TContextoItemSuprimento;
class TObjetoCustoItem;
class TPaginaDifalItem;
class TPaginaIBSCBSItem;
class TPaginaIVAItem;
class TPaginaLotesItem;
class TPaginaMonofasicaItem;
class TPaginaPrevidenciaItem;
class TPaginaSituacaoItem;
class TPaginaValoresItem;
class TPesquisasItem;

class TF_NotasEntradaDetalheItem : public TF_DetailGrid2,
                                   public IFormItemSuprimento,
                                   public IRegrasItemSuprimento,
                                   protected TEstadoTributosItem,
                                   public TF_NotasEntradaDetalheItem_Components {
public:
    TF_NotasEntradaDetalheItem(rtl::TComponent* AOwner, INotaEntrada& nota);
    ~TF_NotasEntradaDetalheItem() override;
    std::string ClassName() const override { return "TF_NotasEntradaDetalheItem"; }

    // The pages, one per tab: the situation codes and the tax values of the tax tabs, single-phase ICMS, IVA,
    // DIFAL, IBS/CBS, social-security retention, lots, the cost allocation tab with its row dialog, and the
    // material, stock-location and shipment-note lookups.
    TPaginaSituacaoItem* PaginaSituacao = nullptr;
    TPaginaValoresItem* PaginaValores = nullptr;
    TPaginaMonofasicaItem* PaginaMonofasica = nullptr;
    TPaginaIVAItem* PaginaIVA = nullptr;
    TPaginaDifalItem* PaginaDifal = nullptr;
    TPaginaIBSCBSItem* PaginaIBSCBS = nullptr;
    TPaginaPrevidenciaItem* Previdencia = nullptr;
    TPaginaLotesItem* Lotes = nullptr;
    TObjetoCustoItem* ObjetoCusto = nullptr;
    TPesquisasItem* Pesquisas = nullptr;

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void B_GravaClick(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void FormDestroy(rtl::TObject* Sender);
    void Verifica_Rateio();

    double Redonda(int casasDecimais, double VR);
    double RedondaValores(uint8_t Casas, double Vr);
    void Valor_Total_Item(rtl::TObject* Sender) override;
    void Valor_Total(rtl::TObject* Sender) override;
    void Valor_Unitario_Item(rtl::TObject* Sender);
    void Valor_Unitario(rtl::TObject* Sender) override;
    void VerificaSituacaoItem(const FlagsSituacao& flags) override;
    void DesmarcaLiberacao(vcl::TDBCheckBox* caixa) override;

    // Field handlers.
    void DBEdit10Exit(rtl::TObject* Sender); // purchase quantity and purchase unit
    void DBEdit11Exit(rtl::TObject* Sender); // stock quantity
    void DBEdit8Exit(rtl::TObject* Sender);  // material
    void Edit1Exit(rtl::TObject* Sender);    // manufacturer's code
    void DBEdit6Exit(rtl::TObject* Sender);  // stock location
    void edtNotaRemessaExit(rtl::TObject* Sender);
    void edtTipoServicoExit(rtl::TObject* Sender);
    void DescontoMercadoriaExit(rtl::TObject* Sender); // DBEdit12, DBEdit14
    void ValorItemExit(rtl::TObject* Sender);          // DBEdit13, DBEdit15
    void ValorTotalExit(rtl::TObject* Sender);         // DBEdit16, DBEdit17
    void EstoqueExit(rtl::TObject* Sender);            // DBEdit27 to DBEdit30
    void DBEdit12Enter(rtl::TObject* Sender);
    void DBEdit14Enter(rtl::TObject* Sender);

    // IRegrasItemSuprimento
    TPaginaSituacaoItem& PaginaDeSituacao() override { return *PaginaSituacao; }
    TPaginaValoresItem& PaginaDeValores() override { return *PaginaValores; }
    TPaginaMonofasicaItem& PaginaDeMonofasica() override { return *PaginaMonofasica; }
    TPaginaDifalItem& PaginaDeDifal() override { return *PaginaDifal; }
    TPaginaIBSCBSItem& PaginaDeIBSCBS() override { return *PaginaIBSCBS; }

    // IFormItemSuprimento
    vcl::TCustomForm& Form() override { return *this; }
    void AlteraItem(db::TSQLDataSet* itens) override;
    bool AplicacaoDireta() override { return CheckBox1->Checked(); }
    void MostraCodigoFabricante(const std::string& codigo) override { Edit1->Text = codigo; }
    double TotalLote(const rtl::Variant& sequencialItem) override;

private:
    db::TSQLDataSet* Item() const { return MainTable; }
    db::TDataSet* Nota() const;
    rtl::Variant Campo(const char* nome) const;
    double Numero(const char* nome) const;
    rtl::Variant CampoNota(const char* nome) const;
    double NumeroNota(const char* nome) const;
    rtl::Variant FornecedorNota() const;
    void BindTaxFields();
    DeducaoPisCofins DeducoesPisCofins() const override;
    void EditaItem();
    void MostraItem(rtl::TObject* Sender);
    void ReabreUnidades();
    void FocaPrimeiroCampo();

    void PosicionaPainelNotaRemessa();
    void CalculaDesoneracao() override;
    void DeduzIcmsBasePisCofins(double ValorMercadoria, double ValorDespesa, double ValorDesconto,
                                double ValorAcrescimo);
    void HabilitaIcmsDestacado(int tipo) override;
    void HabilitaDesoneracao(vcl::TDBEdit* EdtAliquota, vcl::TDBEdit* EdtValor,
                             double PossuiRegimeEspecial) override;
    // Columns read into a row of the tax formulas, and back.
    LinhaItem LeLinha() const;
    void GravaLinha(const LinhaItem& linha);
    // Writes a column only when its value changes.
    void Define(const std::string& coluna, const rtl::Variant& valor);

    INotaEntrada& nota_;
    std::unique_ptr<TContextoItemSuprimento> contexto_;
    // Single-phase fuel, tax value edits and the IVA tab.
    void BindValueFields();
};

extern TF_NotasEntradaDetalheItem* F_NotasEntradaDetalheItem;

// The item forms' classes and resources for the form reader, and the supply-item form for the note form.
void RegisterItemsClasses();
