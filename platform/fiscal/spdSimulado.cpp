/*
 * Stands in for the tax authority for manifests, while the other three document kinds go to the
 * provider it wraps. Each operation on a simulated component appends a line to a record file, then
 * reads or changes the state held per access key and answers with a small XML return. The key is
 * found again in the text at each step, so convert, sign, send, query, cancel and close fit
 * together without the component remembering a manifest. States and protocol numbers live in
 * memory and start afresh with each process, whereas the record file keeps growing.
 */
#include "platform/fiscal/spdSimulado.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

#include "platform/print/Printing.h"
#include "platform/report/PdfCanvas.h"

namespace fiscal {

namespace {

// The manifests' keys and what the stand-in authority holds of each: 100 authorised, 132 closed,
// 135 cancelled.
class AutoridadeSimulada {
public:
    explicit AutoridadeSimulada(std::string registro) : registro_(std::move(registro)) {}

    // Leaves out the space when there is no key, giving "TspdMDFe.StatusDoServicoMDFe" alone;
    // otherwise the key follows the method name.
    void registra(const std::string& chamada, const std::string& chave) {
        std::lock_guard<std::mutex> trava(mutex_);
        // The temporary stream closes at the end of the statement, so the line is handed to the
        // system before the call returns and another process can read it. Append mode keeps
        // earlier lines, and the lock keeps two threads' lines from mixing.
        std::ofstream(registro_, std::ios::app)
            << "TspdMDFe." << chamada << (chave.empty() ? "" : " ") << chave << "\n";
    }
    // Looking up an unknown key creates an entry with an empty state, which ConsultarMDFe reads as
    // not on record. The reference lets callers assign a new state directly.
    std::string& estado(const std::string& chave) { return estados_[chave]; }
    // Increments before returning, so the first protocol is 958260000000001.
    long long proximoProtocolo() { return ++protocolo_; }

private:
    std::string registro_;
    std::map<std::string, std::string> estados_;
    long long protocolo_ = 958260000000000LL;
    std::mutex mutex_;
};

// The access key a TX2 or XML text names (after "ID_3=MDFe", "Id=\"MDFe" or "chMDFe"), else "".
std::string ChaveDoTexto(const std::string& texto) {
    // Markers are tried in this order, each at its first occurrence only; one not followed by a
    // full key gives way to the next.
    for (const char* marca : {"ID_3=MDFe", "Id=\"MDFe", "chMDFe"}) {
        const size_t p = texto.find(marca);
        if (p == std::string::npos)
            continue;
        size_t i = p + std::string(marca).size();
        // Skips what stands between marker and digits, such as the ">" of "<chMDFe>", where i goes
        // from p + 6 to p + 7. The limit stops the search from wandering off to an unrelated
        // number further on.
        while (i < texto.size() && !(texto[i] >= '0' && texto[i] <= '9'))
            if (++i > p + 16)
                break;
        std::string digitos;
        // Takes at most 44 digits: a longer run is cut there, and a shorter one is rejected below.
        while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9' && digitos.size() < 44)
            digitos += texto[i++];
        if (digitos.size() == 44)
            return digitos;
    }
    return "";
}

// A one-page DAMDFE naming the manifest, so that the merge, the viewer and the print device have pages
// whose text can be read back.
report::TPreparedReport PaginaDamdfe(const std::string& chave) {
    report::TReportPage pagina;
    pagina.Width = report::MmToUnits(210);
    pagina.Height = report::MmToUnits(297);
    // Lines start 20 mm from the left and are 170 mm wide, leaving 20 mm on the right of the 210
    // mm page. At 8 mm high, the lines at 20 and 30 mm do not overlap.
    auto linha = [&pagina](double topoMm, const std::string& texto, double pontos) {
        report::TPageItem item;
        item.Left = report::MmToUnits(20);
        item.Top = report::MmToUnits(topoMm);
        item.Width = report::MmToUnits(170);
        item.Height = report::MmToUnits(8);
        item.Text = texto;
        item.Font.Size = pontos;
        pagina.Items.push_back(item);
    };
    linha(20, "DAMDFE", 16);
    linha(30, "Chave de acesso " + chave, 10);
    return {{pagina}, "DAMDFE"};
}

// Builds the answer shared by cancelling and closing. Its cStat is that of the event, 135 in both
// cases, and not the manifest's resulting state.
std::string Evento(const std::string& chave, const std::string& motivo, long long protocolo) {
    return "<retEventoMDFe versao=\"3.00\"><infEvento><tpAmb>2</tpAmb><cStat>135</cStat><xMotivo>" + motivo +
           "</xMotivo><chMDFe>" + chave + "</chMDFe><nProt>" + std::to_string(protocolo) +
           "</nProt><dhRegEvento>" + rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", rtl::Now()) +
           "-03:00</dhRegEvento></infEvento></retEventoMDFe>";
}

class MDFeSimulado : public TspdMDFe {
public:
    explicit MDFeSimulado(AutoridadeSimulada& a) : a_(a) {}
    // Forwards, so the record shows StatusDoServicoMDFe whichever of the two was called.
    std::string StatusDoServico() override { return StatusDoServicoMDFe(); }
    std::string StatusDoServicoMDFe() override {
        a_.registra("StatusDoServicoMDFe", "");
        return "<retConsStatServMDFe versao=\"3.00\"><tpAmb>2</tpAmb><cStat>107</cStat>"
               "<xMotivo>Servico em Operacao</xMotivo></retConsStatServMDFe>";
    }
    std::string ConverterTx2ParaXml(const std::string& tx2) override {
        const std::string chave = ChaveDoTexto(tx2);
        a_.registra("ConverterTx2ParaXml", chave);
        // The Id attribute is one of the markers ChaveDoTexto looks for, so signing, sending and
        // printing recover the same key from this text.
        return "<MDFe><infMDFe Id=\"MDFe" + chave + "\"/></MDFe>";
    }
    std::string AssinarMDFe(const std::string& xml) override {
        a_.registra("AssinarMDFe", ChaveDoTexto(xml));
        // Nothing is signed; returning the text unchanged keeps the key findable for the next
        // step.
        return xml;
    }
    std::string EnviarMDFeSincrono(const std::string& xml) override {
        const std::string chave = ChaveDoTexto(xml);
        a_.registra("EnviarMDFeSincrono", chave);
        a_.estado(chave) = "100";
        // Taken once, so the saved file and the answer carry the same number. Without a key, a
        // folder setting or an existing folder, the file is skipped and the answer is still an
        // authorisation.
        const std::string protocolo = std::to_string(a_.proximoProtocolo());
        // The authorised manifest is left in the XML folder, as the kit leaves it.
        if (!chave.empty() && !DiretorioXmlDestinatario.empty() &&
            std::filesystem::is_directory(DiretorioXmlDestinatario))
            std::ofstream((std::filesystem::path(DiretorioXmlDestinatario) / (chave + "-mdfe.xml")).string(),
                          std::ios::binary | std::ios::trunc)
                << "<mdfeProc versao=\"3.00\">" << xml << "<protMDFe><infProt><chMDFe>" << chave
                << "</chMDFe><nProt>" << protocolo << "</nProt></infProt></protMDFe></mdfeProc>";
        return "<retMDFe versao=\"3.00\"><tpAmb>2</tpAmb><cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e"
               "</xMotivo><protMDFe versao=\"3.00\"><infProt><chMDFe>" +
               chave + "</chMDFe><dhRecbto>" + rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", rtl::Now()) +
               "-03:00</dhRecbto><nProt>" + protocolo +
               "</nProt><cStat>100</cStat></infProt></protMDFe></retMDFe>";
    }
    std::string ConsultarMDFe(const std::string& chave) override {
        a_.registra("ConsultarMDFe", chave);
        const std::string estado = a_.estado(chave);
        // 217 is never stored; it stands for the empty state of a key that was neither sent,
        // cancelled nor closed.
        const std::string cStat = estado.empty() ? "217" : estado;
        const std::string motivo = cStat == "100"   ? "Autorizado o uso do MDF-e"
                                   : cStat == "132" ? "Encerramento de MDF-e homologado"
                                   : cStat == "135" ? "Cancelamento de MDF-e homologado"
                                                    : "Rejeicao: MDF-e nao consta na base de dados da SEFAZ";
        return "<retConsSitMDFe versao=\"3.00\"><tpAmb>2</tpAmb><cStat>" + cStat + "</cStat><xMotivo>" +
               motivo + "</xMotivo></retConsSitMDFe>";
    }
    std::string CancelarMDFe(const std::string& aChave, const std::string&, const std::string&,
                             const std::string&, int, const std::string&) override {
        a_.registra("CancelarMDFe", aChave);
        // The previous state is not consulted: a key that was never sent is cancelled just the
        // same, and a later query answers 135.
        a_.estado(aChave) = "135";
        return Evento(aChave, "Evento registrado e vinculado a MDF-e", a_.proximoProtocolo());
    }
    std::string EncerrarMDFe(const std::string& aChave, const std::string&, const std::string&, int,
                             const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&) override {
        a_.registra("EncerrarMDFe", aChave);
        // A later query reports 132, while the event answer below says 135; callers must compare
        // each with its own code.
        a_.estado(aChave) = "132";
        return Evento(aChave, "Evento registrado e vinculado a MDF-e", a_.proximoProtocolo());
    }
    void EnviaEmailXMLMDFe(const std::string&, const std::string&,
                           const std::string& aDestinatario) override {
        // No mail goes out; the recipient takes the key's place in the record line.
        a_.registra("EnviaEmailXMLMDFe", aDestinatario);
    }
    void ExportarMDFe(const std::string& xml, const std::string& arquivoPdf) override {
        const std::string chave = ChaveDoTexto(xml);
        a_.registra("ExportarMDFe", chave);
        // Only the key is drawn from the XML, so the page shows none of the manifest's other data.
        report::SaveToPdf(PaginaDamdfe(chave), arquivoPdf);
    }
    // The DAMDFE goes to the named printer through the print service (an empty name: its PDF device).
    void ImprimirMDFe(const std::string& xml, const std::string&, const std::string& aImpressora) override {
        const std::string chave = ChaveDoTexto(xml);
        a_.registra("ImprimirMDFe", chave);
        print::PrintReport(PaginaDamdfe(chave), print::TPrintJob{aImpressora, 1, "", "DAMDFE"});
    }

private:
    // Not owned: the authority must outlive the component, which holds because the provider owning
    // it is a static.
    AutoridadeSimulada& a_;
};

class FornecedorMDFeSimulado : public TFornecedorFiscal {
public:
    FornecedorMDFeSimulado(const std::string& registro, TFornecedorFiscal& proprio)
        : autoridade_(registro), proprio_(proprio) {}
    std::unique_ptr<TspdNFe> CriaNFe() override { return proprio_.CriaNFe(); }
    std::unique_ptr<TspdNFCe> CriaNFCe() override { return proprio_.CriaNFCe(); }
    std::unique_ptr<TspdCTe> CriaCTe() override { return proprio_.CriaCTe(); }
    // Components share one authority, so a manifest sent through one can be queried or closed
    // through another.
    std::unique_ptr<TspdMDFe> CriaMDFe() override { return std::make_unique<MDFeSimulado>(autoridade_); }

private:
    AutoridadeSimulada autoridade_;
    TFornecedorFiscal& proprio_;
};

} // namespace

// The arguments count only on the first call, which builds the provider; later calls return that
// same object with its states.
TFornecedorFiscal& FornecedorSimulado(const std::string& registro, TFornecedorFiscal& proprio) {
    static FornecedorMDFeSimulado simulado(registro, proprio);
    return simulado;
}

} // namespace fiscal
