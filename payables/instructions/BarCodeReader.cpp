#include "payables/instructions/BarCodeReader.h"

#include <utility>

#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "payables/instructions/InstructionForm.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;
using rtl::Variant;

namespace {

constexpr const char* kParametro = "SELECT /*PRG #6018 */ * FROM DURNA_PCP.PARAMETRO_BALANCA\n"
                                   " WHERE codigo_empresa = :codigo_empresa\n   AND estacao = :estacao";
constexpr const char* kProblemas =
    "Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas "
    "configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!";
constexpr const char* kSemBanco = "Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!";

struct Destino {
    int banco;
    const char* tributos; // modality "11"
    const char* outras;
};
constexpr Destino kDestinos[] = {
    {1, "edtCodBarBB", "edtCodBarBB"},
    {33, "edtCodBarraSantanderCtaTriComCodigoBarra", "edtCodBarSantander"},
    {41, "EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtBanrisulCodBarraTT"},
    {341, "edtCodBarItau", "edtCodBarItau"},
    {356, "edtCodBarReal", "edtCodBarReal"},
    {399, "edtCodBarHSBC", "edtCodBarHSBC"},
    {409, "edtCodBarUnb", "edtCodBarUnb"},
    {422, "edtSafraCodBarraTT", "edtSafraCodBarraTT"},
    {637, "EdtCodBarraSofisaCtaTriComCodigoBarra", "edtSofisaCodBarraTT"},
    {745, "edtCodBarCtb", "edtCodBarCtb"},
    {748, "EdtCodBarraSicrediCtaTriComCodigoBarra", "Edt_CodBarraSicredi"},
    {756, "EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtCodBarraSicoob"},
};

// The indicators with a change handler and the label beside each.
constexpr std::pair<const char*, const char*> kIndicadores[] = {
    {"ComLed1", "lblCodBarBrd"},
    {"ComLed2", "lblCodBarHSBC"},
    {"ComLed3", "lblCodBarBrasil"},
    {"ComLed4", "lblCodBarraReal"},
    {"ComLed5", "lblCodBarraUnb"},
    {"ComLed6", "lblCodBarraCtb"},
    {"ComLed7", "lblCodBarraItau"},
    {"ComLed8", "lblCodBarraSantander"},
    {"ComLedSicredi", "Lbl_CodBarSicredi"},
    {"ComLedCtoSicredi", "LblCodBarCtoSicredi"},
    {"ComLedSicoob", "LblCodBarSicoob"},
    {"ComLedCtoSicoob", "LblCodBarCtoSicoob"},
};

serial::TBaudRate Velocidade(long long bits, serial::TBaudRate atual) {
    switch (bits) {
    case 2400:
        return serial::br2400;
    case 4800:
        return serial::br4800;
    case 9600:
        return serial::br9600;
    case 14400:
        return serial::br14400;
    case 19200:
        return serial::br19200;
    case 38400:
        return serial::br38400;
    default:
        return atual;
    }
}

} // namespace

void AplicaParametroLeitor(serial::TComPort& porta, db::TDataSet& p) {
    porta.Port = rtl::Trim(p.FieldByName("porta_leitor")->AsString());
    porta.BaudRate = Velocidade(p.FieldByName("bits_segundos_leitor")->Value().AsInteger(0), porta.BaudRate);
    const long long dados = p.FieldByName("bits_dados_leitor")->Value().AsInteger(0);
    if (dados >= 5 && dados <= 8)
        porta.DataBits = static_cast<serial::TDataBits>(dados - 5);
    const double parada = p.FieldByName("Bits_Parada_leitor")->Value().AsFloat(0);
    porta.StopBits = parada == 1     ? serial::sbOneStopBit
                     : parada == 1.5 ? serial::sbOne5StopBits
                                     : serial::sbTwoStopBits;
    const std::string paridade = p.FieldByName("Paridade_leitor")->AsString();
    porta.Parity.Bits = paridade == "Nenhum"  ? serial::prNone
                        : paridade == "Par"   ? serial::prEven
                        : paridade == "Ímpar" ? serial::prOdd
                        : paridade == "Marca" ? serial::prMark
                                              : serial::prSpace;
    const std::string fluxo = p.FieldByName("Controle_Fluxo_leitor")->AsString();
    if (fluxo == "Nenhum")
        porta.FlowControl.SetFlowControl(serial::fcNone);
    else if (fluxo == "Hardware")
        porta.FlowControl.SetFlowControl(serial::fcHardware);
    else if (fluxo == "Software")
        porta.FlowControl.SetFlowControl(serial::fcSoftware);
}

std::string EditDoLeitor(int banco, const std::string& modalidade, const std::string& leiaute) {
    const bool tributos = modalidade == "11";
    if (banco == 237) {
        if (leiaute != "CNAB 240")
            return "ed_Codigo_Barra";
        return tributos ? "edtCodBarraBradescoCtaTriComCodigoBarra" : "edtCodBarBradesco";
    }
    for (const Destino& d : kDestinos)
        if (d.banco == banco)
            return tributos ? d.tributos : d.outras;
    return {};
}

BarCodeReader::BarCodeReader(IInstructionForm& form)
    : form_(form), porta_(&form.Control<serial::TComPort>("ComPortLeitor")) {
    form.Control<serial::TComDataPacket>("ComDataPacketLeitor").OnPacket =
        [this](rtl::TObject* s, const std::string& t) { ComDataPacketLeitorPacket(s, t); };
    form.Control<db::TQuery>("Q_ParametroPerifericos").SQL().SetText(kParametro);
    form.Control<TSpeedButton>("B_Leitor").OnClick = [this](rtl::TObject* s) { B_LeitorClick(s); };
    for (auto [led, rotulo] : kIndicadores)
        form.Control<TComLed>(led).OnChange = [this, r = std::string(rotulo)](rtl::TObject*, TLedState s) {
            ComLedChange(r, s);
        };
    form.Register("ConfiguraLeitorCodBar", [this] { ConfiguraLeitorCodBar(); });
}

BarCodeReader::~BarCodeReader() {
    // The reading thread ends here, before any control it reports to goes away.
    if (auto* pacote = dynamic_cast<serial::TComDataPacket*>(form_.Find("ComDataPacketLeitor")))
        pacote->OnPacket = nullptr;
    for (auto [led, rotulo] : kIndicadores)
        if (auto* l = dynamic_cast<TComLed*>(form_.Find(led)))
            l->OnChange = nullptr;
    porta_->Close();
}

void BarCodeReader::ConfiguraLeitorCodBar() {
    try {
        if (porta_->Connected())
            porta_->Close();
        auto& q = form_.Control<db::TQuery>("Q_ParametroPerifericos");
        q.Close();
        q.ParamByName("codigo_empresa").SetValue(Variant(EmpresaAtual().AsInteger(0)));
        q.ParamByName("ESTACAO").SetAsString(rtl::UpperCase(NomeEstacao()));
        q.Open();
        if (q.IsEmpty())
            return;
        AplicaParametroLeitor(*porta_, q);
        auto& pacote = form_.Control<serial::TComDataPacket>("ComDataPacketLeitor");
        pacote.SetStartString("");
        pacote.SetStopString("\r\n");
        porta_->Open();
    } catch (const rtl::Exception&) {
        MessageDlg(kProblemas, mtError, {mbOK});
    }
}

void BarCodeReader::B_LeitorClick(rtl::TObject*) {
    try {
        if (porta_->Connected())
            porta_->Close();
        porta_->ShowSetupDialog();
        if (!porta_->Connected())
            porta_->Open();
    } catch (const rtl::Exception&) {
        // The indicators show whether the port opened.
    }
}

void BarCodeReader::ComDataPacketLeitorPacket(rtl::TObject*, const std::string& Str) {
    db::TDataSet* t = form_.Record();
    if (!t)
        return;
    // The edit's own exit checks the code, as it does a typed one.
    const std::string codigo = rtl::Trim(Str);
    const int banco = static_cast<int>(t->FieldByName("CODIGO_BANCO_MODALIDADE")->Value().AsInteger(0));
    const std::string nome =
        EditDoLeitor(banco, t->FieldByName("MODALIDADE_PAGAMENTO")->AsString(), form_.Layout());
    if (nome.empty()) {
        MessageDlg(kSemBanco, mtError, {mbOK});
        return;
    }
    auto& edit = form_.Control<TCustomEdit>(nome);
    // A bound edit hands the code to its column as typing would.
    if (auto* dbEdit = dynamic_cast<TDBEdit*>(&edit); dbEdit && dbEdit->Field())
        dbEdit->Field()->SetAsString(codigo);
    else
        edit.Text = codigo;
}

void BarCodeReader::ComLedChange(const std::string& rotulo, TLedState AState) {
    form_.Control<TLabel>(rotulo).Caption =
        AState == lsOn ? "Leitor CodBar ativado" : "Leitor CodBar desativado";
}
