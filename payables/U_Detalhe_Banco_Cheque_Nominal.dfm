inherited F_Detalhe_Banco_Cheque_Nominal: TF_Detalhe_Banco_Cheque_Nominal
  Caption = 'Detalhes do Nominal...'
  inherited DBEdtLinha: TDBSpinEdit
    DataField = 'LINHA_NOMINAL'
  end
  inherited DBEdtColuna: TDBSpinEdit
    DataField = 'COLUNA_NOMINAL'
  end
end
