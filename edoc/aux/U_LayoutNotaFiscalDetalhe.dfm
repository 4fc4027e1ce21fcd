inherited F_LayoutNotaFiscalDetalhe: TF_LayoutNotaFiscalDetalhe
  Width = 480
  Height = 200
  Caption = 'Detalhes Layout Nota Fiscal'
  object DS_Layout: TDataSource
  end
  object ppQ_Reports: TQuery
    DatabaseName = 'Data_Base'
  end
  object lblCodigo: TLabel
    Left = 8
    Top = 52
    Width = 60
    Height = 13
    Caption = 'Código'
  end
  object DBEdit1: TDBEdit
    Left = 80
    Top = 48
    Width = 80
    Height = 21
    DataSource = DS_Layout
    DataField = 'ID_LAYOUT_NOTA_FISCAL'
    ReadOnly = True
    Color = clMenu
  end
  object lblDescricao: TLabel
    Left = 8
    Top = 80
    Width = 60
    Height = 13
    Caption = 'Descrição'
  end
  object DBEdit2: TDBEdit
    Left = 80
    Top = 76
    Width = 360
    Height = 21
    DataSource = DS_Layout
    DataField = 'DESCRICAO'
    CharCase = ecUpperCase
    MaxLength = 40
  end
  object GroupBox1: TGroupBox
    Left = 8
    Top = 108
    Width = 432
    Height = 52
    Caption = 'Layout'
    object B_AbrirArquivo: TButton
      Left = 12
      Top = 18
      Width = 120
      Height = 25
      Caption = 'A&brir Arquivo'
    end
  end
end
