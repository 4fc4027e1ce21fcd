inherited F_ImprimeDocumento: TF_ImprimeDocumento
  Width = 520
  Height = 145
  Caption = 'Impressão de Documentos'
  object qryParametros: TQuery
    DatabaseName = 'Data_Base'
  end
  object Q_Reports: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Reports: TDataSource
    DataSet = Q_Reports
  end
  object Label1: TLabel
    Left = 8
    Top = 60
    Width = 60
    Height = 13
    Caption = 'Documento'
  end
  object edtDocumento: TEdit
    Left = 72
    Top = 56
    Width = 64
    Height = 21
  end
  object btnDocumento: TSpeedButton
    Left = 138
    Top = 56
    Width = 23
    Height = 22
    Flat = True
  end
  object lblDocumento: TLabel
    Left = 166
    Top = 60
    Width = 300
    Height = 13
    Caption = '<Nenhum>'
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
  object gbParametros: TGroupBox
    Height = 25
    Align = alBottom
    Caption = 'Parâmetros'
    Font.Style = [fsBold]
  end
end
