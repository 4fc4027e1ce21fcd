inherited F_Titulo_Pagar_DataPagamento: TF_Titulo_Pagar_DataPagamento
  Width = 260
  Height = 130
  Caption = 'Informe a data'
  object Q_Empresa_Report: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Firma: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Recibo: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Recibo_layoutA: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Pagamento: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_FormaPagamento: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_HistoricoPagamento: TQuery
    DatabaseName = 'Data_Base'
  end
  object Label1: TLabel
    Left = 16
    Top = 60
    Width = 90
    Height = 14
    Caption = 'Data Pagamento'
  end
  object data_pagamento: TDateEdit
    Left = 112
    Top = 56
    Width = 100
    Height = 21
  end
end
