inherited F_Detalhe_Banco_Cheque_Nominal: TF_Detalhe_Banco_Cheque_Nominal
  Caption = 'Detalhes do Nominal...'
  inherited DBEdtLinha: TDBEdit
    DataField = 'LINHA_NOMINAL'
  end
  inherited DBEdtColuna: TDBEdit
    DataField = 'COLUNA_NOMINAL'
  end
end
