#include "edoc/nfe/AbaNFe.h"

AbaNFe::AbaNFe(IContextoAbaEdoc& contexto, TTX2NFe& tx2)
    : AbaEdoc(contexto), vQuantidadeReentrega(contexto.QuantidadeReentrega()), TX2(&tx2) {}
