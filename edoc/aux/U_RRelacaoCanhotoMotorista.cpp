/*
 * Runs one report either from the filters on the form or from a caller's arguments. Both ways meet
 * in abreRelatorio, which binds the parameters, opens the query and writes the header texts, after
 * which the report is previewed or printed. While it is rendered, its events decide row by row
 * which stub items appear, from the note's status and the pending choice kept in pendente_. In the
 * filters, 0 stands for all, and F3 or the button beside a number opens a search.
 */
#include "edoc/aux/U_RRelacaoCanhotoMotorista.h"

#include "edoc/aux/RRelacaoCanhotoMotoristaSQL.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/CommonHelpers.h"
#include "frame/NumEdit.h"
#include "frame/U_DURNA.h"
#include "frame/U_Preview.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/ToolEdit.h"

using namespace vcl;
namespace RCS = RRelacaoCanhotoMotoristaSQL;
namespace TC = TextosCanhotoMotorista;

TF_RRelacaoCanhotoMotorista* F_RRelacaoCanhotoMotorista = nullptr;

TF_RRelacaoCanhotoMotorista::TF_RRelacaoCanhotoMotorista(rtl::TComponent* AOwner) : TF_Print_Form5(AOwner) {
    ReadFormResource(*this, TF_RRelacaoCanhotoMotorista_Components::kResourceName,
                     TF_RRelacaoCanhotoMotorista_Components::Fields());
    using F = TF_RRelacaoCanhotoMotorista;
    BindHandlers(*this, {
                            {"btnRomaneio", &TSpeedButton::OnClick, &F::btnRomaneioClick},
                            {"edtRomaneio", &TNumEdit::OnExit, &F::edtRomaneioExit},
                            {"edtRomaneio", &TNumEdit::OnKeyDown, &F::edtRomaneioKeyDown},
                            {"btnEspecie", &TSpeedButton::OnClick, &F::btnEspecieClick},
                            {"edtEspecie", &TNumEdit::OnExit, &F::edtEspecieExit},
                            {"edtEspecie", &TNumEdit::OnKeyDown, &F::edtEspecieKeyDown},
                        });
    // The base class and the component class each have a ppRelatorio, so the base's pointer is set
    // to the report read from the form. This must follow ReadFormResource, as relatorio()
    // dereferences that field.
    TF_Print_Form5::ppRelatorio = &relatorio();
    relatorio().BeforePrint = [this](report::TQuickRep* r, bool& p) { ppRelatorioBeforePrint(r, p); };
    ppDetailBand1->BeforePrint = [this](report::TQRBand* b, bool& p) { ppDetailBand1BeforePrint(b, p); };
    Q_Empresa->SQL().SetText(RCS::Empresas);
    Q_Relatorio->SQL().SetText(RCS::Relatorio());
}

void TF_RRelacaoCanhotoMotorista::FormShow(rtl::TObject* Sender) {
    TF_Print_Form5::FormShow(Sender);
    carregaFShow();
}

// The company query is opened before the key is set, so the combo has rows to find the current
// company in.
void TF_RRelacaoCanhotoMotorista::carregaFShow() {
    Q_Empresa->Close();
    Q_Empresa->Open();
    cmbEmpresa->SetKeyValue(EmpresaAtual());
    // A TDateTime counts days with the time as a fraction, so the cast to an integer leaves
    // midnight: 45000.75 becomes 45000. Both dates start on the same day.
    const rtl::TDateTime hoje = static_cast<double>(static_cast<int64_t>(DataHoraServidor()));
    edtDataInicial->Date = hoje;
    edtDataFinal->Date = hoje;
}

// With no company chosen this gives 0, which abreRelatorio labels as all companies.
int TF_RRelacaoCanhotoMotorista::empresaFiltro() const {
    return static_cast<int>(cmbEmpresa->KeyValue().AsInteger(0));
}

void TF_RRelacaoCanhotoMotorista::btnRomaneioClick(rtl::TObject*) {
    edtRomaneio->SetFocus();
    TFormRef<TF_PesquisaGlobal5> pesquisa = MakeForm<TF_PesquisaGlobal5>(Application);
    // The company is a bound value, never part of the statement's text.
    const rtl::Variant r = pesquisa->Open(RCS::Romaneios, 1, 2, 1, pgWordSearch, "",
                                          {{"EMPRESA", rtl::Variant(empresaFiltro())}});
    // A null result means nothing was picked, and the number already typed stays.
    if (rtl::VarIsNull(r))
        return;
    edtRomaneio->SetValue(r.AsFloat(0));
    // Setting the value in code does not fire the exit event, so the handler is called directly to
    // refresh the description.
    edtRomaneioExit(edtRomaneio);
}

// Updates the description beside the number. 0 shows the text for all manifests without a query. A
// number not found for the chosen company shows a blank and stays in the field.
void TF_RRelacaoCanhotoMotorista::edtRomaneioExit(rtl::TObject*) {
    const double romaneio = edtRomaneio->Value();
    if (romaneio == 0) {
        txtRomaneio->Caption = TC::kTodosRomaneios;
        return;
    }
    auto q = NewQuery({RCS::DescricaoRomaneio});
    q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    q->ParamByName("EMPRESA").SetAsInteger(empresaFiltro());
    const rtl::Variant v = PrimeiroValor(*q);
    txtRomaneio->Caption = rtl::VarIsNull(v) ? std::string() : v.AsString();
}

void TF_RRelacaoCanhotoMotorista::edtRomaneioKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3)
        btnRomaneio->Click();
}

// Works like the manifest search, but the list is not limited to a company.
void TF_RRelacaoCanhotoMotorista::btnEspecieClick(rtl::TObject*) {
    edtEspecie->SetFocus();
    TFormRef<TF_PesquisaGlobal5> pesquisa = MakeForm<TF_PesquisaGlobal5>(Application);
    const rtl::Variant e = pesquisa->Open(RCS::Especies, 1, 2, 1, pgWordSearch, "");
    if (rtl::VarIsNull(e))
        return;
    edtEspecie->SetValue(e.AsFloat(0));
    edtEspecieExit(edtEspecie);
}

// 0 shows the text for all kinds without a lookup, and an unknown id shows a blank description.
void TF_RRelacaoCanhotoMotorista::edtEspecieExit(rtl::TObject*) {
    const double especie = edtEspecie->Value();
    if (especie == 0) {
        txtExpecie->Caption = TC::kTodasEspecies;
        return;
    }
    const rtl::Variant d = BuscaValor("DURNA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", "",
                                      rtl::Variant(especie));
    txtExpecie->Caption = rtl::VarIsNull(d) ? std::string() : d.AsString();
}

void TF_RRelacaoCanhotoMotorista::edtEspecieKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3)
        btnEspecie->Click();
}

// The single place where the report's data is opened. The arguments also feed the header texts, so
// the printed filters match the bound ones whichever way the report was started.
void TF_RRelacaoCanhotoMotorista::abreRelatorio(int empresa, int romaneio, int especie, bool pendente,
                                                rtl::TDateTime ini, rtl::TDateTime fim) {
    // Kept in a field because the report's events run later, during rendering, and have no access
    // to this argument.
    pendente_ = pendente;
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName("EMPRESA").SetAsInteger(empresa);
    Q_Relatorio->ParamByName("SEQUENCIAL_ROMANEIO").SetAsInteger(romaneio);
    Q_Relatorio->ParamByName("ID_ESPECIE_COBRANCA").SetAsInteger(especie);
    Q_Relatorio->ParamByName("CANHOTO_PENDENTE").SetAsInteger(pendente ? 1 : 0);
    Q_Relatorio->ParamByName("DATA_INICIAL").SetAsDateTime(ini);
    Q_Relatorio->ParamByName("DATA_FINAL").SetAsDateTime(fim);
    Q_Relatorio->Open();
    ppEmpresa->Caption = empresa == 0 ? std::string(TC::kTodas) : NomeEmpresa(empresa);
    ppRomaneio->Caption = romaneio == 0 ? std::string(TC::kTodos) : std::to_string(romaneio);
    ppPeriodo->Caption = rtl::DateToStr(ini) + " à " + rtl::DateToStr(fim);
    ppEspecie->Caption = especie == 0 ? std::string(TC::kTodasEspecies)
                                      : std::to_string(especie) + " - " +
                                            BuscaValor("DURNA_FIN.ESPECIE_COBRANCA", "DESCRICAO",
                                                       "ID_ESPECIE_COBRANCA", "", rtl::Variant(especie))
                                                .AsString();
}

void TF_RRelacaoCanhotoMotorista::preview() {
    // Set every time, because an earlier print leaves "Printer" on this same report object.
    relatorio().DeviceType = "Screen";
    TFormRef<TF_Preview> janela = MakeForm<TF_Preview>(this);
    janela->Execute(&relatorio());
}

void TF_RRelacaoCanhotoMotorista::VisualizaImprimeCanhoto(int tela, rtl::TObject* Sender, int codigo_empresa,
                                                          int sequencial_romenio, const std::string& dt_ini,
                                                          const std::string& dt_fim) {
    // This branch ignores the form's filters and Sender. It fixes the kind at 0 and the pending
    // choice at true, and ends in a preview. StrToDate raises on text that is not a date, so the
    // query is not reached with a bad one.
    if (tela != 0) {
        abreRelatorio(codigo_empresa, sequencial_romenio, 0, true, rtl::StrToDate(dt_ini),
                      rtl::StrToDate(dt_fim));
        preview();
        return;
    }
    // Only the filters are checked here, not a caller's dates. Equal dates pass and give a one-day
    // period.
    if (edtDataFinal->Date() < edtDataInicial->Date()) {
        MessageDlg(TC::kDataFinal, mtWarning, {mbOK});
        if (edtDataFinal->CanFocus())
            edtDataFinal->SetFocus();
        // Stops the click silently after the warning, before the query is touched.
        rtl::Abort();
    }
    // The number fields hold doubles, and the casts drop any fraction: 12.7 becomes 12.
    abreRelatorio(empresaFiltro(), static_cast<int>(edtRomaneio->Value()),
                  static_cast<int>(edtEspecie->Value()), ckbCanhosPendentes->Checked(),
                  edtDataInicial->Date(), edtDataFinal->Date());
    // Only the print button itself leads to the printer. Any other Sender, null included, gets the
    // preview.
    if (Sender == B_Imprime) {
        relatorio().DeviceType = "Printer";
        relatorio().Print();
    } else {
        preview();
    }
}

void TF_RRelacaoCanhotoMotorista::B_VisualizaClick(rtl::TObject* Sender) {
    // With tela at 0 the remaining arguments are not read, so the zeros and empty dates are never
    // used or parsed.
    VisualizaImprimeCanhoto(0, Sender, 0, 0, "", "");
}

void TF_RRelacaoCanhotoMotorista::B_ImprimeClick(rtl::TObject* Sender) {
    // Sender has to be passed on unchanged, since VisualizaImprimeCanhoto recognises a print
    // request by comparing it with B_Imprime.
    B_VisualizaClick(Sender);
}

// Fills the items that hold for the whole report. It relies on abreRelatorio having set pendente_
// for this run.
void TF_RRelacaoCanhotoMotorista::ppRelatorioBeforePrint(report::TQuickRep*, bool&) {
    ppCanhotoPendente->Checked = pendente_;
    CarregaLogotipoEmpresa(*ppLogo);
    ppUsuario->Caption = UsuarioBanco();
}

// Runs for each note. The same band items serve every row, so each Enabled is set both ways, or
// one note's state would carry over to the next.
void TF_RRelacaoCanhotoMotorista::ppDetailBand1BeforePrint(report::TQRBand*, bool&) {
    const bool cancelada = Q_Relatorio->FieldByName("SITUACAO")->AsString() == "C";
    ppColarCanhoto->Caption = TC::kColar + Q_Relatorio->FieldByName("NOTA_SAIDA")->AsString();
    // A cancelled note shows its stub with the stamp; otherwise the stub shows for the pending list only.
    const bool canhoto = cancelada || pendente_;
    // Items are picked by name prefix. Pos counts from 1 and returns 0 when nothing is found, so a
    // name starting with "ppCanhoto" is switched while ppColarCanhoto is left alone. A new stub
    // item joins the group simply by being named that way.
    for (report::TQRPrintable* item : ppDetailBand1->Items())
        if (rtl::Pos("ppCanhoto", item->Name()) == 1)
            item->Enabled = canhoto;
    // The stamp depends on the status alone: with the pending choice on, a valid note shows its
    // stub without it.
    ppNotaCancelada->Enabled = cancelada;
}
