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
    object ModeloParametro: TResourceTemplate
      object lblParametro: TLabel
        Left = 2
        Top = 3
        Width = 100
        AutoSize = False
        Alignment = taRightJustify
        ParentFont = False
      end
      object edtParametro: TEdit
        Left = 104
        ParentFont = False
      end
      object dtParametro: TDateEdit
        Left = 104
        ParentFont = False
      end
      object mmParametro: TMemo
        Left = 104
        Height = 50
        Hint = 'Pressione Ctrl+ENTER para adicionar itens'
        ShowHint = True
        ScrollBars = ssVertical
        ParentFont = False
      end
      object psqParametro: TSpeedButton
        Width = 23
        Flat = True
        ParentFont = False
      end
      object lblPsqParametro: TLabel
        Left = 25
        Top = 3
        Width = 65
        AutoSize = True
        ParentFont = False
        Font.Color = clNavy
        Font.Style = [fsBold]
      end
    end
  end
end
