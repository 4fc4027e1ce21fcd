#include "edoc/nfe/AbaNFe.h"

#include "edoc/nfe/NFeSQL.h"
#include "frame/U_DURNA.h"

using namespace vcl;

AbaNFe::AbaNFe(IContextoNFeEdoc& contexto, TTX2NFe& tx2)
    : AbaEdocBase(contexto), contexto_(contexto), vQuantidadeReentrega(contexto.QuantidadeReentrega()),
      TX2(&tx2) {}

bool AbaNFe::romaneioPendenteChaveAdquirente(int32_t romaneio) {
    try {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(NFeSQL::RomaneioPendenteChave);
        q.ParamByName("romaneio").SetAsFloat(romaneio);
        q.Open();
        return q.Fields()[0]->Value().AsInteger(0) > 0 || q.Fields()[1]->Value().AsInteger(0) > 0;
    } catch (const db::EDatabaseError& e) {
        // A check that could not be made holds the send back: the key may well be missing.
        exibirLog(TraduzMensagemErro(e.what()), clRed);
        return true;
    }
}
